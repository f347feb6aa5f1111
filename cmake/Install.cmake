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
