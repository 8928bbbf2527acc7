#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

// What the editor's dialogs remember from one showing to the next during one program run, also
// after the editor window was closed: one object for the library, reset by tests.
struct TBaseEditRunState {
    // The well-design copy dialog: captions of the database and project chosen last.
    QString GetAusbauDatabaseCaption;
    QString GetAusbauProjectCaption;
    // The layer-query preview: the layer-query file and the classification chosen last.
    QString PreviewKLQFileName;
    quint16 PreviewKLQClassificationID = 0;
};

// The run's state; starts empty.
TBaseEditRunState& BaseEditRunState();
// Back to the state of a program start.
void ResetBaseEditRunState();
