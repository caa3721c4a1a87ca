#pragma once
// The survey-rewards service, asked only whether a survey is on offer. Locally a survey is available when the
// deployment says so (and the runner or a test may change it).
namespace eng {

class SurveyService {
public:
    static bool IsSurveyAvailable() { return available_; }
    static void SetAvailable(bool available) { available_ = available; }

private:
    static inline bool available_ = false;
};

}  // namespace eng
