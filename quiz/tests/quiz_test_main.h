// A Qt Test main for window tests: the application is set up as the program sets it up, so the
// tests see its title, icon and style.
#pragma once

#include <QApplication>
#include <QTest>

#include "desktop/font_configuration_load.h"
#include "quiz/application_setup.h"

#define QUIZ_TEST_MAIN(TestObject)                              \
    int main(int argc, char* argv[]) {                          \
        desktop::FontConfigurationLoad fontConfiguration;       \
        QApplication application(argc, argv);                   \
        quiz::setUpApplication(application, fontConfiguration); \
        TestObject test;                                        \
        return QTest::qExec(&test, argc, argv);                 \
    }
