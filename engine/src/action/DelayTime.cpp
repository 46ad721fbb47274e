#include "engine/action/DelayTime.h"

#include "ActionSupport.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return detail::createWith(new DelayTime(), [&](DelayTime* d) { return d->initWithDuration(duration); });
}

void DelayTime::update(float) {}

DelayTime* DelayTime::clone() const { return create(duration_); }

DelayTime* DelayTime::reverse() const { return create(duration_); }

} // namespace engine
