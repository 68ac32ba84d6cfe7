// app/version.h - the product's title and version texts.
#pragma once

namespace stirpola {

/// "Stirpola Suite"
const char* productTitle();
/// The version, `PC::PRODUCTVERSION` (such as "0.1.0").
const char* productVersion();

}  // namespace stirpola
