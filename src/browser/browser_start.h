#pragma once

// Readies the in-app browser's web engine. Call once, before the
// application object exists.
namespace BrowserStart {
void prepare();
}
