# A helper program that saves the X screen as a PNG (real-window tests under Xvfb).
add_executable(grab_screen ${PROJECT_SOURCE_DIR}/tests/support/grab_screen.cpp)
target_link_libraries(grab_screen PRIVATE Qt6::Gui)

velnorit_widget_test(shell_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/form1_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime_error_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery_copies_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/run_process.cpp
  LIBRARIES velnorit_shell)
target_compile_definitions(shell_tests PRIVATE VELNORIT_LISTE_PATH="$<TARGET_FILE:velnorit-liste>")
add_dependencies(shell_tests velnorit-liste)

add_test(NAME real_window_test
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/real_window_test.sh
          $<TARGET_FILE:velnorit> $<TARGET_FILE:grab_screen> ${CMAKE_BINARY_DIR}/velnorit-1024x768.png)
# Under a German locale, as every test (tests/CMakeLists.txt) and as a teacher
# sees it: the screenshot is the one in the README.
# One real-window test at a time (see velnorit_real_window_scenario).
set_tests_properties(real_window_test PROPERTIES TIMEOUT 60 RESOURCE_LOCK velnorit_xvfb_display)

velnorit_test(shell_command_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/run_process.cpp
  LIBRARIES velnorit_shell GTest::gtest_main)
target_compile_definitions(shell_command_tests PRIVATE VELNORIT_PROGRAM_PATH="$<TARGET_FILE:velnorit>")
add_dependencies(shell_command_tests velnorit)
