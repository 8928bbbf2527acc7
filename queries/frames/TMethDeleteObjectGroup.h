#pragma once

#include "queries/frames/TMethDeleteObjectQuery.h"

// Deletes a stored object group; its objects stay where they are.
class TMethDeleteObjectGroup : public TMethDeleteObjectQuery {
    Q_OBJECT
public:
    explicit TMethDeleteObjectGroup(QWidget* owner = nullptr);

protected:
    quint16 CaptionMessage() const override { return 2351; }
    quint16 QuestionMessage() const override { return 2352; }
    quint16 SampleMessage() const override { return 2350; }
    qint32 MethodImage() const override { return 15; }
    qint32 HelpTopic() const override { return 2997; }
};
