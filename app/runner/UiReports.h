#pragma once
// Runner conditions and output sections read from the UI: navigation nodes, popups and label texts.
namespace golf::runner {

void RegisterUiReports();

}  // namespace golf::runner
