# Compiles the Java side of the bridge test and runs it in a real JVM against the native library.
# Variables: JAVAC, JAVA, SOURCE_DIR, WORK_DIR, LIBRARY, ASSETS.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/classes" "${WORK_DIR}/writable")
file(GLOB_RECURSE test_sources "${SOURCE_DIR}/tests/jni/java/*.java")
set(bridge_sources
  "${SOURCE_DIR}/platform/android/java/com/orvanta/quillimo/QuillimoNative.java"
  "${SOURCE_DIR}/platform/android/java/com/orvanta/quillimo/QuillimoBridge.java")
execute_process(COMMAND "${JAVAC}" -d "${WORK_DIR}/classes" ${test_sources} ${bridge_sources}
  RESULT_VARIABLE compiled)
if(NOT compiled EQUAL 0)
  message(FATAL_ERROR "javac failed (${compiled})")
endif()
execute_process(COMMAND "${JAVA}" -Xcheck:jni -cp "${WORK_DIR}/classes" BridgeTest
  "${LIBRARY}" "${ASSETS}" "${WORK_DIR}/writable"
  RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the bridge test failed (${ran})")
endif()
