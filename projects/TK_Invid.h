#pragma once

// STORED FORMAT: identifiers travel in class streams. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

constexpr quint16 InvidClassID = 849;

// The 16-character identifier of an object or of one of its intervals in a project database
// (class id 849): project id (characters 1-6), object number as four digits (7-10), inventory
// type (11-13) and running number as three digits (14-16), e.g. PRJ0010017BOR000.
class TKClass_Invid : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Invid, TK_Kolvex)
public:
    static constexpr quint8 PropInvid = 1;

    QString Invid() const { return GetPVString(PropInvid); }
    void SetInvid(const QString& value) { SetPVString(PropInvid, value); }

    // Characters 1-6 (fewer when the text is shorter).
    QString PrjId() const;
    // Characters 11-13 of a 16-character identifier; empty for any other length.
    QString InvTyp() const;
    // Characters 7-10 as a decimal number; -1 when the identifier is shorter than 10 characters
    // or not numeric there.
    qint32 Locid() const;
    // Characters 14-17 as a decimal number (a number above 999 written by SetNr keeps all its
    // digits). A part that is no number raises the conversion error.
    qint32 Nr() const;
    // Nothing for a negative number; otherwise characters 1-13 followed by the number padded
    // with "0" to three digits (more digits are kept).
    void SetNr(qint32 value);

    // "PRJ_ID = " + the quoted project id + " AND LOCID = " + Locid, e.g.
    // PRJ_ID = 'PRJ001' AND LOCID = 17.
    QString GetClauselPrjIDLocId() const;
    // Exact, case-sensitive comparisons.
    bool HasSameInvid(const QString& AInvid) const { return Invid() == AInvid; }
    bool HasSameInvTyp(const QString& AInvTyp) const { return InvTyp() == AInvTyp; }
    // Re-bases the identifier on another project and, for a number above 0, another object:
    // the project id, then the object number padded to four digits, then the rest from
    // character 11 on (with ALocId 0 or less only the project part changes). A project id of
    // other than six characters would shift the later parts: EKolvexError 2005, and so would an
    // object number above 9999: 10390; the identifier stays unchanged.
    void SetPrjLocID(const QString& APrjId, qint32 ALocId);
    // Invid := AInvid, then SetPrjLocID; the new identifier.
    QString ChangeInvid(const QString& AInvid, const QString& APrjid, qint32 ALocid);

protected:
    TKClass_Invid() = default;
    void InitProperties() override;
};

// A text as an SQL string literal: between single quotes, each inner quote doubled.
QString PJO_QuotedSQL(const QString& text);
