#pragma once
// One screen of the program built on its own for a test: bound to the run as
// the program's wiring binds it (the test and the results screen), and handing
// over through the hooks the test gives instead of to the other screens.
#include "screens/screenflow.h"
#include "testrun/ports.h"

#include <type_traits>

template <class Screen> class LoneScreen : public Screen {
public:
    explicit LoneScreen(ScreenFlowHooks flow = {}) {
        this->setFlow(std::move(flow));
        if constexpr (std::is_base_of_v<TestScreenPort, Screen>)
            BindTestScreen(this);
        if constexpr (std::is_base_of_v<ResultsPort, Screen>)
            BindResultsScreen(this);
    }
    ~LoneScreen() override {
        if constexpr (std::is_base_of_v<TestScreenPort, Screen>)
            BindTestScreen(nullptr);
        if constexpr (std::is_base_of_v<ResultsPort, Screen>)
            BindResultsScreen(nullptr);
    }
    LoneScreen(const LoneScreen&) = delete;
    LoneScreen& operator=(const LoneScreen&) = delete;
};
