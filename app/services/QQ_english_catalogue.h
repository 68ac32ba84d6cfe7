// app/services/QQ_english_catalogue.h - QQ, the English (EN_GB) text catalogue.
#pragma once

#include "app/services/QP_text_catalogue.h"

namespace stirpola {

/// The English catalogue: fills the tables and keys of QP in its constructor. One object for
/// the run, made under a lock on the first getQQInstance; read-only afterwards.
class QQ : public QP {
public:
    static QQ& getQQInstance();
    vexomir::String getLongCode() const override { return vexomir::String("EN_GB"); }
    vexomir::String getShortCode() const override { return vexomir::String("EN"); }

private:
    QQ();
};

}  // namespace stirpola
