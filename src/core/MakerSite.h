// The addresses of the maker's web site: the site the manual and missing-resource messages name, and the
// host of the version description, the feedback form and the support pages, which is a build setting
// (PW_MAKER_HOST, PW_SUPPORT_EMAIL, PW_FEEDBACK_CHECK), always reached over https.
#pragma once

#include "core/MakerSiteSettings.h"

namespace MakerSite {

inline constexpr char kAddress[] = "https://plotweave.net";
inline constexpr char kProductsPage[] = "https://plotweave.net/products.php";

// The host of the web endpoints, e.g. "example.org"; empty in a build that talks to no maker's site (the
// default). Reach it through Service<MakerSiteConnection>, which says whether there is one.
inline constexpr char kHost[] = PW_MAKER_HOST;
// Where exception reports, and feedback that could not be posted, are mailed.
inline constexpr char kSupportEmail[] = PW_SUPPORT_EMAIL;
// The marker the feedback endpoint recognises our posts by; agreed with the endpoint, public, never a
// credential.
inline constexpr char kFeedbackCheck[] = PW_FEEDBACK_CHECK;

}
