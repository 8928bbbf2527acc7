#pragma once

#include <QtCore/QString>

class QDateTime;

// Process-wide test set-up done before the application object exists: private settings,
// cache, data and state folders (XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_DATA_HOME,
// XDG_STATE_HOME), the English locale and the offscreen platform.
void PrepareTestEnvironment();
// Folder of committed test data (tests/data), from KOLVEX_TEST_DATA or the source tree.
QString TestDataPath(const QString& relative = {});
// The temporary root created for this test process.
QString TestTempRoot();
// Sets the modification time of an existing file; false when the file does not exist or the
// time cannot be set. Never creates the file (an open for writing would, hiding a wrong path).
bool SetTestFileTime(const QString& path, const QDateTime& time);
// Copies a folder with its sub-folders; false at the first entry that cannot be copied.
bool CopyTestFolder(const QString& source, const QString& destination);
