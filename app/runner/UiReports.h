#pragma once
// Runner conditions and output sections read from the UI kit: navigation nodes and popups.
namespace golf::runner {

void RegisterUiReports();

}  // namespace golf::runner
