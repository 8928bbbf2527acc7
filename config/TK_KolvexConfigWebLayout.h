#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// One page layout of a web site: the name under which the site calls it, its layout file, the
// start-layout flag and the HTML template that wraps its output.
class TKClass_KolvexConfigWebLayout : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexConfigWebLayout, TK_Kolvex)
public:
    static constexpr quint8 PropURLName = 1;
    static constexpr quint8 PropFileName = 2;
    static constexpr quint8 PropIsStartLayout = 3;
    static constexpr quint8 PropWrapperTemplate = 4;

    QString URLName() const { return GetPVString(PropURLName); }
    void SetURLName(const QString& value) { SetPVString(PropURLName, value); }
    QString FileName() const { return GetPVString(PropFileName); }
    void SetFileName(const QString& value) { SetPVString(PropFileName, value); }
    bool IsStartLayout() const { return GetPVBoolean(PropIsStartLayout); }
    // True makes this the one start layout of its list (every other layout of the list loses
    // the flag); false clears only this layout's flag. The tree images follow.
    void SetIsStartLayout(bool value);
    QString WrapperTemplate() const { return GetPVString(PropWrapperTemplate); }
    void SetWrapperTemplate(const QString& value) { SetPVString(PropWrapperTemplate, value); }

    // Why the URL name cannot be the layout's key in "website.ini", empty when it can: message
    // 10470 for a name that would change the file's structure ("=", a line break, a leading
    // "[" or ";"), message 1036 for a name that a layout before it in the list has already
    // (letter case and surrounding blanks aside: the ini keys would be one).
    QString URLNameError() const;
    // False with URLNameError, so that the editor refuses the name.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

    // URLName, or message 1042 "untitled" when it is empty.
    QString UserClassName() const override;
    // 464 for the start layout, 287 for the others.
    qint32 ClassImageIndex() const override;

protected:
    TKClass_KolvexConfigWebLayout() = default;
    void InitProperties() override;
};
