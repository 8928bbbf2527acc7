#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_Table;

// The tables of one project object.
class TKClass_Tables : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Tables, TK_Kolvex)
public:
    TKClass_Table* Table(qsizetype index) const;
    // The first table whose descriptor (or display name) equals the text ignoring case.
    TKClass_Table* FindTableByDescriptor(const QString& descriptor) const;
    TKClass_Table* FindTableByDisplayName(const QString& displayName) const;
    void DeleteTableByDescriptor(const QString& descriptor);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_Tables() = default;
    void InitProperties() override;
};
