/*
 * Forwards events synchronously to one replaceable sink, held in a function-local static so it
 * exists on first use.
 */
#include "engine/base/Events.h"

namespace kite {
namespace {

Events::Sink& sink()
{
    static Events::Sink s;
    return s;
}

} // namespace

void Events::setSink(Sink s) { sink() = std::move(s); }
bool Events::hasSink() { return static_cast<bool>(sink()); }

void Events::emit(std::string_view type, const nlohmann::json& fields)
{
    if (sink())
        sink()(type, fields);
}

} // namespace kite
