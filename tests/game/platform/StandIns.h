#pragma once

#include <jni.h>

#include <string>
#include <vector>

// Access to the Java stand-ins from the tests. The JVM is started once per test program (a gtest
// environment in StandIns.cpp) with the stand-in jar and -Xcheck:jni.
namespace standins {

JNIEnv* env();

/// Forgets the recorded calls and scripted answers.
void reset();
/// "Class.method(arg, ...)" lines in call order.
std::vector<std::string> calls();
/// Recorded lines that start with `prefix`.
std::vector<std::string> callsOf(const std::string& prefix);
/// Scripts the answer of a stand-in method ("InterstitialAdsJni.show" -> "true"); "<throw>" makes it throw.
void script(const std::string& key, const std::string& value);
void scriptNull(const std::string& key);

/// Runs the stand-in's static register() ("com/common/android/ads/jni/BannerAdsJni"), which calls its
/// nativeInit; returns a global reference to the registered object.
jobject registerService(const char* className);
/// A new object of the class by its no-argument constructor, as a global reference.
jobject newObject(const char* className);
/// Calls a void Java method (a native of a stand-in reaches the library as from Java).
void callVoid(jobject object, const char* name, const char* signature, ...);
jstring string(const char* text);
/// Asks the JVM to collect garbage, so weak references to unreachable objects clear.
void collectGarbage();

} // namespace standins
