# The game in a real window on a private Xvfb display, driven by real X pointer and key events
# (xdotool): a nickname typed on the keyboard and stored, then from the start screen to the level
# map; skipped only when no X server can start.
brum_check(window_drive_check SKIP_RETURN_CODE 77
           COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/window-drive-check $<TARGET_FILE:brumvale>)
