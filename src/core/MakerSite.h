// The addresses of the maker's web site, which the manual and missing-resource messages name.
#pragma once

namespace MakerSite {

inline constexpr char kAddress[] = "https://plotweave.net";
inline constexpr char kProductsPage[] = "https://plotweave.net/products.php";

}
