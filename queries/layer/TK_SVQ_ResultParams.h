#pragma once

// STORED FORMAT: result parameters are stored inside every layer definition, packet and packet
// sequence of a layer-query file. Property ids, types and defaults are part of it. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// The result of a classified layer, packet or sequence (class id 760): a numeric result code
// written with the result descriptions, a formula computing a value (for example
// "$%MAECHT$ * 0.1234") and named parameters of that formula, one "name=value" per line.
class TKClass_SVQ_ResultParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_ResultParams, TK_Kolvex)
public:
    static constexpr quint8 PropResultGUID = 1;
    static constexpr quint8 PropResultExpression = 2;
    static constexpr quint8 PropResultParams = 3;

    quint32 ResultGUID() const { return GetPVWord32(PropResultGUID); }
    void SetResultGUID(quint32 Value) { SetPVWord32(PropResultGUID, Value); }
    QString ResultExpression() const { return GetPVString(PropResultExpression); }
    void SetResultExpression(const QString& Value) { SetPVString(PropResultExpression, Value); }
    QString ResultParams() const { return GetPVString(PropResultParams); }
    void SetResultParams(const QString& Value) { SetPVString(PropResultParams, Value); }

    // The formula with "$" + name + "$" (ignoring case) replaced by the value of each parameter
    // line, in line order: the name is the text before the first "=", the value the text after
    // it, both right-trimmed, with every "," of the value read as ".". Lines without "=" or
    // without a name are skipped.
    QString ReplaceResultParams(const QString& Formel) const;

    // Message 4523 "Calculations".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 46; }

protected:
    TKClass_SVQ_ResultParams() = default;
    void InitProperties() override;
    // By its owner: a layer definition's, a packet's or a sequence's topic.
    void InitHelpClassID() override;
};
