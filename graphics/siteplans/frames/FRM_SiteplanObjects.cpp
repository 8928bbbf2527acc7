#include "graphics/siteplans/frames/FRM_SiteplanObjects.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QPushButton>

TKFRM_SiteplanObjects::TKFRM_SiteplanObjects(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    BTObjects = new QPushButton(MessageText(2397) + QStringLiteral(": ") + MessageText(1408), FramePanel());
    BTObjects->setObjectName(QStringLiteral("BTObjects"));
    BTObjects->setGeometry(8, 8, 304, 25);
    connect(BTObjects, &QPushButton::clicked, this, [this] {
        if (TK_Kolvex* objects = FPropKolvex)
            SelectTVNode(objects, false);
    });
    SetDesignSize(320, 41);
}
