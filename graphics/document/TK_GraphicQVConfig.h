#pragma once

// STORED FORMAT: the quick-view configuration is stored in every graphic document (sub-object
// 10). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_GraphicQVClasses;
class TKClass_Picture;

// The quick-view configuration of a layout (class id 446): the quick settings it offers, its
// thumbnail and free comment lines.
class TKClass_GraphicQVConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicQVConfig, TK_Kolvex)
public:
    static constexpr quint8 ObjGraphicQVClasses = 1;
    static constexpr quint8 ObjThumb = 2;
    static constexpr quint8 PropComments = 3;
    static constexpr quint8 PropSaveQVWriteProtect = 4;

    TKClass_GraphicQVClasses* GraphicQVClasses() const;
    // The thumbnail; the graphic document fills and clears it.
    TKClass_Picture* Thumb() const;
    // Free text; lines name=value serve as parameters.
    QString Comments() const { return GetPVString(PropComments); }
    void SetComments(const QString& value) { SetPVString(PropComments, value); }
    // Default false: the panel that saves the user's quick settings is shown.
    bool SaveQVWriteProtect() const { return GetPVBoolean(PropSaveQVWriteProtect); }
    void SetSaveQVWriteProtect(bool value) { SetPVBoolean(PropSaveQVWriteProtect, value); }

    // The value of the first comment line whose name (the text before the first "=") equals the
    // name, ignoring case; empty when none does.
    QString GetCommentParam(const QString& Name) const;

    // Message 3512 "Layout interfaces".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 189; }
    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_GraphicQVConfig() = default;
    void InitProperties() override;
};
