# End-to-end tests: the real programs on a private Xvfb with a window manager (openbox unless a
# test names another), driven by xdotool.
# Each test is a script in tests/e2e/ taking the binaries it drives as arguments.
set(E2E_DIR ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
set(E2E_ARTEFACTS ${CMAKE_CURRENT_BINARY_DIR}/e2e-artefacts)

function(add_e2e_test name script)
  add_test(NAME e2e_${name} COMMAND bash ${E2E_DIR}/${script} ${ARGN})
  set_tests_properties(e2e_${name} PROPERTIES LABELS e2e TIMEOUT 180
    ENVIRONMENT "E2E_ARTEFACTS=${E2E_ARTEFACTS}")
endfunction()

add_e2e_test(launcher_start launcher_start.sh $<TARGET_FILE:kelvane>)
add_e2e_test(installer installer.sh $<TARGET_FILE:ardwick> $<TARGET_FILE:kelvane>)
add_e2e_test(manager manager.sh $<TARGET_FILE:kelvane>)
add_e2e_test(open_dialog open_dialog.sh $<TARGET_FILE:kelvane>)
add_e2e_test(manager_restore_stress manager_restore_stress.sh $<TARGET_FILE:kelvane>)
# Alone: it stops the launcher for a moment and times its steps.
set_tests_properties(e2e_manager_restore_stress PROPERTIES RUN_SERIAL TRUE)
add_e2e_test(command_lines command_lines.sh $<TARGET_FILE:kelvane>)
add_e2e_test(text text.sh $<TARGET_FILE:kelvane>)

# The desktop buttons, run by a small host program that makes them from a record file.
target_link_libraries(button_host PRIVATE kelvane_core)
add_e2e_test(desktop_buttons desktop_buttons.sh $<TARGET_FILE:button_host> ${PROJECT_SOURCE_DIR}/launcher/resources)
# Alone: the mouse gestures and screenshots need an X server and a machine no other test shares.
set_tests_properties(e2e_desktop_buttons PROPERTIES RUN_SERIAL TRUE)

# Files dropped on desktop buttons from a real XDND drag of our own drag source.
target_link_libraries(drag_source PRIVATE Qt6::Widgets)
add_e2e_test(dropped_files dropped_files.sh $<TARGET_FILE:button_host> $<TARGET_FILE:drag_source>
  $<TARGET_FILE:record_launch>)
set_tests_properties(e2e_dropped_files PROPERTIES RUN_SERIAL TRUE)
# The buttons as desktop objects under the window managers people use, stacking and tiling.
foreach(manager openbox i3 xfwm4 fluxbox icewm)
  add_e2e_test(desktop_objects_${manager} desktop_objects.sh ${manager} $<TARGET_FILE:button_host>
    ${PROJECT_SOURCE_DIR}/launcher/resources)
  set_tests_properties(e2e_desktop_objects_${manager} PROPERTIES RUN_SERIAL TRUE)
endforeach()

# Under i3, which the buttons bypass, managed windows cover them, clicked or not.
add_e2e_test(desktop_stacking_i3 desktop_stacking.sh $<TARGET_FILE:button_host> ${PROJECT_SOURCE_DIR}/launcher/resources)
set_tests_properties(e2e_desktop_stacking_i3 PROPERTIES RUN_SERIAL TRUE)

# Owned windows stay with their owner, one class on every window, the system menu from the
# keyboard, under stacking managers.
foreach(manager openbox xfwm4 mutter)
  add_e2e_test(owned_windows_${manager} owned_windows.sh ${manager} $<TARGET_FILE:kelvane>
    ${PROJECT_SOURCE_DIR}/launcher/resources/kelvane.hlp)
endforeach()

# The minimised manager and the centred dialog keep to the work area that a panel leaves.
foreach(manager icewm fluxbox)
  add_e2e_test(work_area_${manager} work_area.sh ${manager} $<TARGET_FILE:kelvane>)
  set_tests_properties(e2e_work_area_${manager} PROPERTIES RUN_SERIAL TRUE)
endforeach()

# Where the manager publishes no work area, the docks' struts give it: i3 with its i3bar.
add_e2e_test(dock_struts_i3 dock_struts.sh i3 $<TARGET_FILE:kelvane>)
set_tests_properties(e2e_dock_struts_i3 PROPERTIES RUN_SERIAL TRUE)

# More buttons at start-up than are shown between two passes through the X events.
add_e2e_test(many_buttons many_buttons.sh $<TARGET_FILE:kelvane> ${PROJECT_SOURCE_DIR}/launcher/resources/icon_2.ico)

# The X server going away ends the launcher without a crash.
add_e2e_test(x_server_gone x_server_gone.sh $<TARGET_FILE:kelvane> ${PROJECT_SOURCE_DIR}/launcher/resources/icon_2.ico)

# A monitor that goes and comes back.
add_e2e_test(monitors monitors.sh $<TARGET_FILE:kelvane>)
set_tests_properties(e2e_monitors PROPERTIES RUN_SERIAL TRUE)

# Positions in screen pixels at the toolkit's scale factors.
foreach(scale 2 1.5)
  add_e2e_test(scale_factor_${scale} scale_factor.sh ${scale} $<TARGET_FILE:kelvane>)
  set_tests_properties(e2e_scale_factor_${scale} PROPERTIES RUN_SERIAL TRUE)
endforeach()

# The programs' dialogs shown from their resource scripts by dlgview; screenshots are artefacts.
add_e2e_test(dialog_screenshot dialog_screenshot.sh $<TARGET_FILE:dlgview>
  ${PROJECT_SOURCE_DIR}/launcher/resources/kelvane.rc ${PROJECT_SOURCE_DIR}/installer/ardwick.rc
  ${PROJECT_SOURCE_DIR}/platform/commdlg/resources/commdlg.rc)

# Two launchers on two displays saving one kelvane.ini.
add_e2e_test(shared_settings shared_settings.sh $<TARGET_FILE:kelvane>)
# What the desktop learns of starts: notifications over a private session bus, and the
# startup-notification messages, read by an X client of the test's own.
target_link_libraries(startup_messages PRIVATE PkgConfig::XCB)
target_link_libraries(startup_window PRIVATE PkgConfig::XCB)
target_link_libraries(pointer_cursor PRIVATE X11::X11 X11::Xfixes)
add_e2e_test(launch_feedback launch_feedback.sh $<TARGET_FILE:button_host> $<TARGET_FILE:startup_messages>
  $<TARGET_FILE:startup_window> $<TARGET_FILE:record_inheritance> $<TARGET_FILE:drag_source>
  $<TARGET_FILE:pointer_cursor>)
# Alone: it drags files with the mouse, as dropped_files does.
set_tests_properties(e2e_launch_feedback PROPERTIES RUN_SERIAL TRUE)
# What a screen reader reads and the focus it follows, over a private accessibility bus.
add_e2e_test(accessibility accessibility.sh $<TARGET_FILE:kelvane> $<TARGET_FILE:ardwick>)
