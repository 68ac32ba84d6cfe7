// app/version.cpp - the product's title and version texts.
#include "app/version.h"

#include "app/model/PC_record_constants.h"

namespace stirpola {

const char* productTitle() { return "Stirpola Suite"; }
const char* productVersion() { return PC::PRODUCTVERSION; }

}  // namespace stirpola
