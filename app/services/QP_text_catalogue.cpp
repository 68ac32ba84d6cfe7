// app/services/QP_text_catalogue.cpp - the catalogue's tables and lookups.
#include "app/services/QP_text_catalogue.h"

#include "app/services/QQ_english_catalogue.h"

namespace stirpola {

using vexomir::String;

QP::QP() : ares(SIZE), sres(SIZE) {}

QP& QP::getInstance() {
    return QQ::getQQInstance();
}

// Every code gives the one English catalogue.
QP& QP::getInstance(const String&) {
    return QQ::getQQInstance();
}

String QP::stxt(int key) const {
    return key >= 0 && key < SIZE ? sres[key] : String();
}

String QP::atxt(int key) const {
    return key >= 0 && key < SIZE ? ares[key] : String();
}

}  // namespace stirpola
