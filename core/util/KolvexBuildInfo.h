#pragma once
// The build identifier and time that support mails name, and the default recipient of support
// mails, written when the project is configured.

#include <QtCore/QString>

QString KolvexBuildId();
// "dd.mm.yyyy hh:nn"
QString KolvexBuildTime();
QString KolvexDefaultSupportMailAddress();
