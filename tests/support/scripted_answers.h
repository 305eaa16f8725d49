#pragma once
// Answers message boxes in tests: OK boxes get IDOK; each question takes the next answer from a
// script, and a question the script did not expect fails the test.

#include <deque>

#include <gtest/gtest.h>

#include "platform/base/values/message_boxes.h"
#include "platform/user/message_box.h"

namespace test {

inline int AnswerFromScript(std::deque<int>& answers, const platform::MessageBoxRequest& request)
{
    if ((request.style & MB_TYPEMASK) != MB_YESNO)
        return IDOK;
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << request.text;
        return IDNO;
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace test
