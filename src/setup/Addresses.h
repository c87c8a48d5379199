// Addresses the program opens with the desktop.
#pragma once

namespace addresses {
// The speech engine's download page, offered when no engine can start.
inline constexpr const char* kSpeechEngineDownload = "https://github.com/espeak-ng/espeak-ng";
// The product's official page (bottom bar SITE).
inline constexpr const char* kOfficialPage = "https://talvenor-subway.example/dranzel/";
// The maker's web site and support mail (about box).
// Short enough that "url : " and "mail : " with them fit in the about box.
inline constexpr const char* kMakerSite = "https://example.org/";
inline constexpr const char* kSupportMail = "info@example.org";
} // namespace addresses
