# Desktop integration: `cmake --install` puts the program (see the main list), a launcher entry and
# the icon in place. The icon is drawn by the game's own renderer at build time; no display needed.
add_executable(parkline_icon ${CMAKE_SOURCE_DIR}/packaging/write_icon.cpp)
target_link_libraries(parkline_icon PRIVATE parkline_app)

set(PARKLINE_ICONS "")
foreach(size 48 128 256)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/parkline.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND parkline_icon ${icon} ${size}
    DEPENDS parkline_icon
    COMMENT "Drawing the ${size}x${size} icon")
  list(APPEND PARKLINE_ICONS ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(parkline_icons ALL DEPENDS ${PARKLINE_ICONS})

install(FILES ${CMAKE_SOURCE_DIR}/packaging/parkline.desktop DESTINATION share/applications)

# An installed optimised build carries no debug information: the release build's symbols make
# the program about twenty times larger than the code. A debug build keeps them, for gdb.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug" AND CMAKE_STRIP)
  install(CODE "
    set(installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/parkline\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${installed}\" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR \"Could not strip \${installed}\")
    endif()
    message(STATUS \"Stripped: \${installed}\")")
endif()

if(PARKLINE_TESTS)
  # The launcher entry must be one the desktop accepts (desktop-file-utils, from scripts/setup.sh).
  add_test(NAME packaging.desktop_entry
    COMMAND sh -c "command -v desktop-file-validate >/dev/null || { echo 'desktop-file-validate is missing: run scripts/setup.sh' >&2; exit 1; }; desktop-file-validate \"$1\"" sh
            ${CMAKE_SOURCE_DIR}/packaging/parkline.desktop)
endif()
