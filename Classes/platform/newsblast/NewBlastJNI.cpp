/*
 * Connects the game to one Java object: nativeInit registers it, doNewsBlast calls it, and
 * nativeDestroy drops the bridge. A call without a usable registration logs and returns.
 */
#include "platform/newsblast/NewBlastJNI.h"

#include "engine/core/Log.h"
#include "platform/RenderThread.h"
#include "platform/jni/JNIHelper.h"

namespace {

// The rows must stay in the order of the Method enum, whose values index the ids found from this
// table.
const jni::MethodSpec kMethods[] = {
    {"doNewsBlast_always", "()V", "get MethodDoNewBlast id Failed!"},
};

} // namespace

NewBlastJNI* NewBlastJNI::instance_ = nullptr;

NewBlastJNI* NewBlastJNI::getInstance() {
    if (instance_ == nullptr) instance_ = new NewBlastJNI();
    return instance_;
}

void NewBlastJNI::destroy() {
    delete instance_;
    instance_ = nullptr;
}

NewBlastJNI::~NewBlastJNI() { peer_.release(JNIHelper::getInstance()->getJNIEnv()); }

bool NewBlastJNI::init(JNIEnv* env, jobject object) {
    if (!peer_.adoptClassOf(env, object)) {
        engine::androidLog(6, jni::kTag, "get NewsBlast class Failed!");
        return false;
    }
    // The object is adopted before the method lookup, so it stays held even if that lookup then
    // fails and init returns false.
    if (!peer_.adoptObject(env, object)) {
        engine::androidLog(6, jni::kTag, "Cache Java Obj Failed!");
        return false;
    }
    return jni::findMethods(env, peer_, kMethods, methods_);
}

void NewBlastJNI::doNewsBlast() {
    JNIEnv* env = peer_.envFor(methods_[kDoNewsBlast]);
    if (env == nullptr) {
        engine::androidLog(6, jni::kTag, "NewBlastJNI::doNewsBlast() failed!");
        return;
    }
    jni::LocalFrame frame(env);
    jni::callVoid(env, peer_.object(), methods_[kDoNewsBlast], "doNewsBlast_always");
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_newsblast_NewsBlast_nativeInit(JNIEnv* env, jobject thiz) {
    NewBlastJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_newsblast_NewsBlast_nativeDestroy(JNIEnv*, jobject) {
    // Deletion is handed to the render thread instead of running inside the Java call, whereas
    // nativeInit registers directly on the calling thread.
    RenderThread::run([] { NewBlastJNI::destroy(); });
}

} // extern "C"
