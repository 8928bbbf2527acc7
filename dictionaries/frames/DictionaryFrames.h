#pragma once

// The start of the dictionary widgets with the user interface: the edit-control query of the
// dictionaries is installed, and the dictionary property frames and the code-transformer frames
// are put into the frame-class table's name index, with the frame key of the tabbed transformer
// editor (TKFrame_DictCodeTransformerTabs). The stop removes the query again.
void StartDictionaryFrames();
void StopDictionaryFrames();
