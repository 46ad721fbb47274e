/*
 * Packs the multi-touch switch into one request and sends it as a static call.
 */
#include "platform/system/BWSystemFunction.h"

#include "platform/jni/JavaCallBridge.h"

void BWSystemFunction::setMultipleTouchEnabled(bool enabled) {
    JavaCallBridge::_JniParams request;
    request.create("", "setMultipleTouchEnabled", enabled);
    JavaCallBridge::getInstance()->invokeStatic(request);
}
