#pragma once

// Observers of the program's format-settings change: InstallFormatSettings tells them after it
// has replaced the process-wide settings. It is the program's one such change; the platform
// sends no notice when the user's locale changes.

#include <functional>

struct TFormatSettings;

// Called with the new settings in the order added, on the thread that installs them. Add
// returns the id that Remove takes.
using TFormatSettingsObserver = std::function<void(const TFormatSettings&)>;
int AddFormatSettingsObserver(TFormatSettingsObserver observer);
void RemoveFormatSettingsObserver(int id);
