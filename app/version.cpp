// app/version.cpp - the product's title and version texts.
#include "app/version.h"

namespace stirpola {

const char* productTitle() { return "Stirpola Suite"; }
const char* productVersion() { return "0.1.0"; }

}  // namespace stirpola
