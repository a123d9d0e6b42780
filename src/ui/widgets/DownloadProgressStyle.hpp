#pragma once

class QProgressBar;

// The fixed look of download progress bars (model and runtime downloads).
namespace DownloadProgressStyle {

// Range 0-100, fixed size three times the natural width, no percentage
// text, fixed colours. A null bar is ignored.
void configure(QProgressBar* bar);

} // namespace DownloadProgressStyle
