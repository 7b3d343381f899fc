package org.kite.lib;

import android.app.Activity;
import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.view.KeyEvent;
import android.view.MotionEvent;

import com.orvanta.quillimo.QuillimoNative;

import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * The engine's activity: a full-screen GLES 2 surface whose renderer thread drives the native
 * game, forwarding touches, the Back key and the activity's pause and resume to it.
 */
public class KiteActivity extends Activity {
    private static KiteActivity sInstance;
    protected GLSurfaceView mSurface;

    static {
        System.loadLibrary("quillimo");
    }

    @Override
    protected void onCreate(Bundle state) {
        super.onCreate(state);
        sInstance = this;
        mSurface = new GLSurfaceView(this);
        mSurface.setEGLContextClientVersion(2);
        mSurface.setPreserveEGLContextOnPause(true);
        final String writable = getFilesDir().getAbsolutePath() + "/";
        final String assets = getExternalFilesDir(null) + "/assets";
        mSurface.setRenderer(new GLSurfaceView.Renderer() {
            @Override
            public void onSurfaceCreated(GL10 unused, EGLConfig config) {}

            @Override
            public void onSurfaceChanged(GL10 unused, int width, int height) {
                QuillimoNative.nativeSetPaths(assets, writable);
                QuillimoNative.nativeInit(width, height);
            }

            @Override
            public void onDrawFrame(GL10 unused) {
                QuillimoNative.nativeRender();
            }
        });
        setContentView(mSurface);
    }

    /** Interstitial advertising is the store build's business; this build shows none. */
    public static void showInterstitialAd() {}

    protected static KiteActivity activity() {
        return sInstance;
    }

    @Override
    protected void onPause() {
        super.onPause();
        mSurface.queueEvent(QuillimoNative::nativeOnPause);
        mSurface.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        mSurface.onResume();
        mSurface.queueEvent(QuillimoNative::nativeOnResume);
    }

    @Override
    public boolean onKeyDown(int keyCode, KeyEvent event) {
        if (keyCode == KeyEvent.KEYCODE_BACK) {
            mSurface.queueEvent(() -> QuillimoNative.nativeKeyDown(keyCode));
            return true;
        }
        return super.onKeyDown(keyCode, event);
    }

    @Override
    public boolean onTouchEvent(MotionEvent event) {
        final int action = event.getActionMasked();
        final int index = event.getActionIndex();
        final int id = event.getPointerId(index);
        final float x = event.getX(index);
        final float y = event.getY(index);
        final int count = event.getPointerCount();
        final int[] ids = new int[count];
        final float[] xs = new float[count];
        final float[] ys = new float[count];
        for (int i = 0; i < count; ++i) {
            ids[i] = event.getPointerId(i);
            xs[i] = event.getX(i);
            ys[i] = event.getY(i);
        }
        switch (action) {
            case MotionEvent.ACTION_DOWN:
            case MotionEvent.ACTION_POINTER_DOWN:
                mSurface.queueEvent(() -> QuillimoNative.nativeTouchesBegin(id, x, y));
                return true;
            case MotionEvent.ACTION_MOVE:
                mSurface.queueEvent(() -> QuillimoNative.nativeTouchesMove(ids, xs, ys));
                return true;
            case MotionEvent.ACTION_UP:
            case MotionEvent.ACTION_POINTER_UP:
                mSurface.queueEvent(() -> QuillimoNative.nativeTouchesEnd(id, x, y));
                return true;
            case MotionEvent.ACTION_CANCEL:
                mSurface.queueEvent(() -> QuillimoNative.nativeTouchesCancel(ids, xs, ys));
                return true;
            default:
                return super.onTouchEvent(event);
        }
    }
}
