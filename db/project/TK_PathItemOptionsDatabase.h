#pragma once

// STORED FORMAT: path options travel with object paths in class streams and class XML. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// The options of an object-path step that addresses a database (class id 1073): the login the
// database is opened with. They live only as long as their path; the password is never logged.
class TKClass_PathItemOptionsDatabase : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PathItemOptionsDatabase, TK_Kolvex)
public:
    static constexpr quint8 PropUsername = 1;
    static constexpr quint8 PropPassword = 2;

    QString Username() const { return GetPVString(PropUsername); }
    void SetUsername(const QString& value) { SetPVString(PropUsername, value); }
    QString Password() const { return GetPVString(PropPassword); }
    void SetPassword(const QString& value) { SetPVString(PropPassword, value); }

protected:
    TKClass_PathItemOptionsDatabase() = default;
    void InitProperties() override;
};
