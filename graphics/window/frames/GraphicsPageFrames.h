#pragma once

// The page, paper-format, scale and graphic-settings frames by name in the frame-class
// registration table, with the descriptors they are registered for.
void RegisterGraphicsPageFrames();
