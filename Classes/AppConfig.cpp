/*
 * Gives the AppConfig constants their values; each is a fixed string literal.
 */
#include "AppConfig.h"

namespace AppConfig {

const char* const kWindowTitle = "TAVO0235";
const char* const kPrivacyPolicyUrl = "https://example.com/privacy-policy";
const char* const kAlbumName = "Plumhallow";

} // namespace AppConfig
