#pragma once
// One backend user-data entry written with the economy's logging: success logs "Successfully updated user data",
// failure an error line with the service's report. Neither changes anything locally. Offline it does nothing.
#include <string>

namespace golf {

void MirrorUserData(const std::string& key, const std::string& value);

}  // namespace golf
