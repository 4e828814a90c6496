// The host entry: one debug line under "main", one application object.
#include <gtest/gtest.h>

#include <string>

#include "android/HostEntry.h"
#include "shell/AppDelegate.h"

namespace {

TEST(HostEntry, WritesOneMainLineAndKeepsOneApplication) {
    ::testing::internal::CaptureStderr();
    dentist_android_app_init(nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "D/main: dentist_android_app_init\n");
    AppDelegate* first = hostApplication();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AppDelegate::current(), first);

    // A second start replaces the first application instead of keeping both.
    ::testing::internal::CaptureStderr();
    dentist_android_app_init(nullptr);
    ::testing::internal::GetCapturedStderr();
    ASSERT_NE(hostApplication(), nullptr);
    EXPECT_EQ(AppDelegate::current(), hostApplication());

    releaseHostApplication();
    EXPECT_EQ(hostApplication(), nullptr);
    EXPECT_EQ(AppDelegate::current(), nullptr);
}

}  // namespace
