#include "ui/forms/KolvexUIResources.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QStandardPaths>
#include <QtCore/QTextStream>
#include <QtGui/QAction>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtGui/QScreen>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <initializer_list>

namespace KolvexUIResources_impl {
namespace {

const QString ResourceRoot = QStringLiteral(":/kolvex/ui/");

UiContext* ContextOrNull()
{
    return UiContext::Exists() ? &UiContext::Get() : nullptr;
}

QHash<QString, QPoint> ReadHotSpots()
{
    QHash<QString, QPoint> result;
    QFile file(ResourceRoot + QStringLiteral("cursors/hotspots.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return result;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() == 3)
            result.insert(parts[0], QPoint(parts[1].toInt(), parts[2].toInt()));
    }
    return result;
}

std::unique_ptr<TKolvexImageList> ListFrom(int width, int height, bool masked, const QStringList& resources)
{
    auto list = std::make_unique<TKolvexImageList>(width, height, masked);
    for (const QString& name : resources)
        list->AddResource(ResourceRoot + QStringLiteral("images/") + name + QStringLiteral(".png"));
    return list;
}

QList<TKolvexImageIconRow> ReadImageIconRows()
{
    QList<TKolvexImageIconRow> rows;
    QFile file(ResourceRoot + QStringLiteral("images/ImageIcons.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    bool header = true;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (header) {
            header = false;
            continue;
        }
        const QStringList fields = line.split(u'\t');
        bool number = false;
        const int index = fields.value(1).toInt(&number);
        if (fields.size() < 3 || !number || fields.at(2).isEmpty())
            continue;
        rows.append({fields.at(0), index, fields.at(2), fields.value(3), fields.value(4)});
    }
    return rows;
}

// The theme icon of the name; a null icon when the theme does not know it. Whether it knows a
// name is looked up once for the theme, its fallback and search paths in force.
QIcon ThemeIcon(const QString& name)
{
    static QString knownFor;
    static QHash<QString, bool> known;
    const QString key = QIcon::themeName() + u'\n' + QIcon::fallbackThemeName() + u'\n' +
                        QIcon::themeSearchPaths().join(u'\n') + u'\n' + QIcon::fallbackSearchPaths().join(u'\n');
    if (key != knownFor) {
        known.clear();
        knownFor = key;
    }
    auto found = known.constFind(name);
    if (found == known.constEnd())
        found = known.insert(name, QIcon::hasThemeIcon(name));
    return *found ? QIcon::fromTheme(name) : QIcon();
}

// The icon names of the table's list by index.
QHash<int, QString> ImageIconNames(const QString& list)
{
    QHash<int, QString> names;
    for (const TKolvexImageIconRow& row : ImageIconRows()) {
        if (row.List == list)
            names.insert(row.Index, row.IconName);
    }
    return names;
}

// Gives every index of the list with a row and a known icon that icon. Index i of the list
// stands for row i / PerRow; its show is Shows[i % PerRow].
void ApplyThemeIcons(TKolvexImageList& list, const QString& table,
                     std::initializer_list<TKolvexImageList::TIconShow> shows = {TKolvexImageList::kis_Normal})
{
    const QHash<int, QString> names = ImageIconNames(table);
    const int perRow = int(shows.size());
    for (int index = 0; index < list.Count(); ++index) {
        const QString name = names.value(index / perRow);
        if (name.isEmpty())
            continue;
        const QIcon icon = ThemeIcon(name);
        if (!icon.isNull())
            list.SetThemeIcon(index, icon, *(shows.begin() + index % perRow));
    }
}

// Windows virtual-key codes that have a key of their own.
Qt::Key VirtualKeyToQtKey(quint16 vk)
{
    if (vk >= 0x70 && vk <= 0x87)
        return Qt::Key(Qt::Key_F1 + (vk - 0x70));
    if ((vk >= 0x30 && vk <= 0x39) || (vk >= 0x41 && vk <= 0x5A))
        return Qt::Key(vk);
    switch (vk) {
    case 0x08: return Qt::Key_Backspace;
    case 0x09: return Qt::Key_Tab;
    case 0x0D: return Qt::Key_Return;
    case 0x13: return Qt::Key_Pause;
    case 0x1B: return Qt::Key_Escape;
    case 0x20: return Qt::Key_Space;
    case 0x21: return Qt::Key_PageUp;
    case 0x22: return Qt::Key_PageDown;
    case 0x23: return Qt::Key_End;
    case 0x24: return Qt::Key_Home;
    case 0x25: return Qt::Key_Left;
    case 0x26: return Qt::Key_Up;
    case 0x27: return Qt::Key_Right;
    case 0x28: return Qt::Key_Down;
    case 0x2D: return Qt::Key_Insert;
    case 0x2E: return Qt::Key_Delete;
    case 0x6A: return Qt::Key_Asterisk;
    case 0x6B: return Qt::Key_Plus;
    case 0x6D: return Qt::Key_Minus;
    case 0x6F: return Qt::Key_Slash;
    default: return Qt::Key_unknown;
    }
}

} // namespace
} // namespace KolvexUIResources_impl

void LoadProgramCursors()
{
    using namespace KolvexUIResources_impl;
    UiContext& context = UiContext::Get();
    const QHash<QString, QPoint> hotSpots = ReadHotSpots();
    for (int n = 1; n <= KolvexCursorCount; ++n) {
        const QString name = QStringLiteral("CUR_%1").arg(n);
        const QPixmap picture(ResourceRoot + QStringLiteral("cursors/") + name + QStringLiteral(".png"));
        if (picture.isNull())
            continue;
        const QPoint hot = hotSpots.value(name, QPoint(0, 0));
        context.SetCursor(KolvexCursorBase + n, QCursor(picture, hot.x(), hot.y()));
    }
}

bool BeginBusyCursor()
{
    UiContext& context = UiContext::Get();
    if (context.ScreenCursor() == crKolvexBusy)
        return false;
    context.SetScreenCursor(crKolvexBusy);
    return true;
}

void EndBusyCursor(bool changed)
{
    if (changed && UiContext::Exists())
        UiContext::Get().SetScreenCursor(0);
}

double DPIFactor()
{
    const UiContext* context = KolvexUIResources_impl::ContextOrNull();
    return context ? context->DPIFactor() : 1.0;
}

void ScaleRectByDPI(QRect& rect)
{
    const double factor = DPIFactor();
    if (factor == 1.0)
        return;
    int left = 0, top = 0, right = 0, bottom = 0;
    rect.getCoords(&left, &top, &right, &bottom);
    rect.setCoords(int(RoundHalfEven(left * factor)), int(RoundHalfEven(top * factor)),
                   int(RoundHalfEven(right * factor)), int(RoundHalfEven(bottom * factor)));
}

QRect ScaleBoundsByFactor(int left, int top, int width, int height, double factor)
{
    if (factor == 1.0)
        return QRect(left, top, width, height);
    auto scaled = [factor](int value) { return int(RoundHalfEven(value * factor)); };
    return QRect(scaled(left), scaled(top), scaled(width), scaled(height));
}

QRect ScaleBoundsByDPI(int left, int top, int width, int height)
{
    return ScaleBoundsByFactor(left, top, width, height, DPIFactor());
}

void SetDPIFactorFromWidget(const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        return;
    UiContext::Get().SetDPIFactor(screen->logicalDotsPerInch() / 96.0);
}

void CreateTransitionEffects()
{
    UiContext& context = UiContext::Get();
    auto make = [&context](TKolvexTransition kind, TKolvexTransitionKind how, TKolvexTransitionDirection direction,
                           int duration, bool slideOut, int smoothBand) {
        auto effect = std::make_unique<TKolvexTransitionEffect>();
        effect->Kind = how;
        effect->Direction = direction;
        effect->Duration = duration;
        effect->SlideOut = slideOut;
        effect->SmoothBand = smoothBand;
        context.SetEffect(kind, std::move(effect));
    };
    make(kte_ManagerShow, ktk_Slide, ktd_Right, 500, false, 0);
    make(kte_ManagerHide, ktk_Slide, ktd_Left, 500, true, 0);
    make(kte_MethodShow, ktk_Blend, ktd_None, 300, false, 0);
    make(kte_ModalShow, ktk_Blend, ktd_None, 400, false, 0);
    make(kte_ModalHide, ktk_Blend, ktd_None, 400, false, 0);
    make(kte_MethodClose, ktk_Wipe, ktd_In, 300, false, 0);
    make(kte_MethodSwitch, ktk_Wipe, ktd_Left, 200, false, 10);
}

void FreeTransitionEffects()
{
    if (!UiContext::Exists())
        return;
    for (int kind = 0; kind < kte_Count; ++kind)
        UiContext::Get().SetEffect(TKolvexTransition(kind), nullptr);
}

const TKolvexTransitionEffect* TransitionEffect(TKolvexTransition kind)
{
    const UiContext* context = KolvexUIResources_impl::ContextOrNull();
    return context ? context->Effect(kind) : nullptr;
}

const QString KolvexIconTheme = QStringLiteral("breeze");

void SetProgramIconThemeFallback()
{
    QIcon::setFallbackThemeName(KolvexIconTheme);
}

void ChooseProgramIconTheme()
{
    QStringList paths = QIcon::themeSearchPaths();
    QStringList folders{QDir::homePath() + QStringLiteral("/.icons")};
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                         QStandardPaths::LocateDirectory);
    for (const QString& folder : folders) {
        if (!paths.contains(folder) && QDir(folder).exists())
            paths.append(folder);
    }
    if (paths != QIcon::themeSearchPaths())
        QIcon::setThemeSearchPaths(paths);
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        QIcon::setThemeName(KolvexIconTheme);
}

const QList<TKolvexImageIconRow>& ImageIconRows()
{
    static const QList<TKolvexImageIconRow> rows = KolvexUIResources_impl::ReadImageIconRows();
    return rows;
}

QString ImageIconListName(TKolvexImageListKind kind)
{
    switch (kind) {
    case kil_ModuleImages:
    case kil_ModuleDisabledImages:
        return QStringLiteral("module");
    case kil_MethodImages:
    case kil_MethodImagesMasked:
        return QStringLiteral("method");
    case kil_PropertyImages:
    case kil_PropertyImagesMasked:
        return QStringLiteral("property");
    case kil_GlyphImages:
    case kil_GlyphImagesEnabled:
    case kil_GlyphImagesDisabled:
    case kil_GlyphImages18:
        return QStringLiteral("glyph");
    case kil_SmallGlyphImages:
        return QStringLiteral("smallglyph");
    case kil_Images32:
        return QStringLiteral("images32");
    case kil_StateImages:
    case kil_StateImagesMasked:
    case kil_Count:
        break;
    }
    return {};
}

void LoadGlobalImageLists()
{
    using KolvexUIResources_impl::ListFrom;
    UiContext& context = UiContext::Get();
    const QStringList methods{QStringLiteral("METHODIMAGES01"), QStringLiteral("METHODIMAGES02")};
    const QStringList properties{QStringLiteral("PROPIMAGES01"), QStringLiteral("PROPIMAGES02")};
    const QStringList glyphs{QStringLiteral("GLYPHIMAGES01"), QStringLiteral("GLYPHIMAGES02"),
                             QStringLiteral("GLYPHIMAGES03")};
    context.SetImageList(kil_ModuleImages, ListFrom(64, 64, false, {QStringLiteral("MODULESENABLEDIMAGES01")}));
    context.SetImageList(kil_ModuleDisabledImages,
                         ListFrom(64, 64, false, {QStringLiteral("MODULESDISABLEDIMAGES01")}));
    context.SetImageList(kil_MethodImages, ListFrom(48, 48, false, methods));
    context.SetImageList(kil_MethodImagesMasked, ListFrom(48, 48, true, methods));
    context.SetImageList(kil_PropertyImages, ListFrom(16, 16, false, properties));
    context.SetImageList(kil_PropertyImagesMasked, ListFrom(16, 16, true, properties));
    context.SetImageList(kil_GlyphImages, ListFrom(36, 18, false, glyphs));

    // The glyphs cut in halves: the even cells are the enabled glyphs, the odd cells the
    // disabled ones.
    const auto halves = ListFrom(18, 18, true, glyphs);
    auto enabled = std::make_unique<TKolvexImageList>(18, 18, true);
    auto disabled = std::make_unique<TKolvexImageList>(18, 18, true);
    for (int i = 0; i < halves->Count(); ++i)
        (i % 2 == 0 ? enabled : disabled)->AddImage(halves->Image(i));
    context.SetImageList(kil_GlyphImagesEnabled, std::move(enabled));
    context.SetImageList(kil_GlyphImagesDisabled, std::move(disabled));

    context.SetImageList(kil_StateImages, ListFrom(16, 16, false, {QStringLiteral("STATEIMAGES")}));
    context.SetImageList(kil_StateImagesMasked, ListFrom(16, 16, true, {QStringLiteral("STATEIMAGES")}));
    context.SetImageList(kil_SmallGlyphImages, ListFrom(16, 16, false, {QStringLiteral("GLYPHIMAGES2")}));
    context.SetImageList(kil_GlyphImages18,
                         ListFrom(18, 18, false, {QStringLiteral("GLYPHIMAGES01"), QStringLiteral("GLYPHIMAGES02")}));
    context.SetImageList(kil_Images32, ListFrom(32, 32, false, {QStringLiteral("IMAGES32")}));

    using KolvexUIResources_impl::ApplyThemeIcons;
    using Show = TKolvexImageList;
    for (int kind = 0; kind < kil_Count; ++kind) {
        TKolvexImageList* list = context.ImageList(TKolvexImageListKind(kind));
        const QString table = ImageIconListName(TKolvexImageListKind(kind));
        if (!list || table.isEmpty())
            continue;
        switch (kind) {
        case kil_ModuleDisabledImages:
        case kil_GlyphImagesDisabled:
            ApplyThemeIcons(*list, table, {Show::kis_Disabled});
            break;
        case kil_GlyphImages:
            ApplyThemeIcons(*list, table, {Show::kis_NormalAndDisabled});
            break;
        case kil_GlyphImages18:
            ApplyThemeIcons(*list, table, {Show::kis_Normal, Show::kis_Disabled});
            break;
        default:
            ApplyThemeIcons(*list, table);
            break;
        }
    }
}

void FreeGlobalImageLists()
{
    if (!UiContext::Exists())
        return;
    for (int kind = 0; kind < kil_Count; ++kind)
        UiContext::Get().SetImageList(TKolvexImageListKind(kind), nullptr);
}

TKolvexImageList* GlobalImageList(TKolvexImageListKind kind)
{
    const UiContext* context = KolvexUIResources_impl::ContextOrNull();
    return context ? context->ImageList(kind) : nullptr;
}

QPixmap ProgramBitmap(const QString& name)
{
    return QPixmap(KolvexUIResources_impl::ResourceRoot + QStringLiteral("bitmaps/") + name + QStringLiteral(".png"));
}

// ---------------------------------------------------------------------------------------------

TMethodPlaceHolder::TMethodPlaceHolder(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MethodPlaceHolder"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    FMethodStatusBar = new QStatusBar(this);
    FMethodStatusBar->setObjectName(QStringLiteral("MethodStatusBar"));
    layout->addWidget(FMethodStatusBar);
}

TMethodIdent TMethodPlaceHolder::DraggedDefaultMethod(const QObject* source) const
{
    const auto* tree = qobject_cast<const TKolvexTreeView*>(source);
    IKolvexMainWindow* mainWindow = KolvexMainWindow();
    if (!tree || !mainWindow)
        return CWT_Unknown;
    const TKolvexTreeNode* node = tree->Selected();
    if (!node || !node->Object())
        return CWT_Unknown;
    return mainWindow->NodeDefaultMethod(node->Object());
}

bool TMethodPlaceHolder::CanAcceptDragFrom(const QObject* source) const
{
    return DraggedDefaultMethod(source) != CWT_Unknown;
}

bool TMethodPlaceHolder::DropFrom(const QObject* source)
{
    const TMethodIdent method = DraggedDefaultMethod(source);
    if (method == CWT_Unknown)
        return false;
    PostMainWindowCommand(kmc_StartMethod, method);
    return true;
}

void TMethodPlaceHolder::dragEnterEvent(QDragEnterEvent* event)
{
    if (CanAcceptDragFrom(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMethodPlaceHolder::dragMoveEvent(QDragMoveEvent* event)
{
    if (CanAcceptDragFrom(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMethodPlaceHolder::dropEvent(QDropEvent* event)
{
    if (DropFrom(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// ---------------------------------------------------------------------------------------------

void SetMenuItemCaption(QAction* menuItem, const QString& text)
{
    if (!menuItem || text.isEmpty())
        return;
    const qsizetype split = text.indexOf(QStringLiteral("|s"));
    if (split >= 0) {
        menuItem->setText(text.left(split));
        menuItem->setShortcut(QKeySequence::fromString(text.mid(split + 2), QKeySequence::PortableText));
    } else {
        menuItem->setText(text);
        menuItem->setShortcut(QKeySequence());
    }
}

void SetMenuItemCaptionRes(QAction* menuItem, quint16 messageId)
{
    SetMenuItemCaption(menuItem, MessageText(messageId));
}

void SetMenuItemCaptionText(QAction* menuItem, const QString& text)
{
    if (!menuItem || text.isEmpty())
        return;
    const qsizetype split = text.indexOf(QStringLiteral("|s"));
    if (split >= 0) {
        const QKeySequence key = QKeySequence::fromString(text.mid(split + 2), QKeySequence::PortableText);
        const QString keyText = key.toString(QKeySequence::PortableText);
        menuItem->setText(keyText.isEmpty() ? text.left(split) : text.left(split) + QLatin1Char('\t') + keyText);
    } else {
        menuItem->setText(text);
    }
    menuItem->setShortcut(QKeySequence());
}

void SetMenuItemCaptionTextRes(QAction* menuItem, quint16 messageId)
{
    SetMenuItemCaptionText(menuItem, MessageText(messageId));
}

QString VirtualKeyName(quint16 virtualKey)
{
    const Qt::Key key = KolvexUIResources_impl::VirtualKeyToQtKey(virtualKey);
    if (key == Qt::Key_unknown)
        return {};
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

Qt::Key QtKeyOfVirtualKey(quint16 virtualKey)
{
    return KolvexUIResources_impl::VirtualKeyToQtKey(virtualKey);
}

Qt::Key LongHelpQtKey()
{
    return QtKeyOfVirtualKey(LongHelpShortCut());
}

QString GetNotInListHint(bool withLongHelpKey)
{
    QString result = MessageText(1636);
    if (!withLongHelpKey)
        return result + u'.';
    QString second = MessageText(2788);
    const QString keyName = VirtualKeyName(LongHelpShortCut());
    const qsizetype f1 = second.indexOf(QStringLiteral("F1"));
    if (f1 >= 0 && !keyName.isEmpty())
        second.replace(f1, 2, keyName);
    return result + u' ' + second;
}
