# What makes a program a desktop program once installed: its man page, and for the launcher its
# icon in the hicolor theme. Both are made in the build under build/share, laid out as installed.
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
find_program(GZIP gzip REQUIRED)

# A man page from a roff source carrying @VERSION@, compressed as Debian wants it (best
# compression, no name or time stamp), installed into section 1.
function(add_man_page target source)
  get_filename_component(name ${source} NAME)
  set(configured ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(compressed ${PROJECT_BINARY_DIR}/share/man/man1/${name}.gz)
  set(VERSION ${PROJECT_VERSION})
  configure_file(${source} ${configured} @ONLY)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/share/man/man1
    COMMAND ${GZIP} -9 -n -c ${configured} > ${compressed}
    DEPENDS ${configured}
    VERBATIM)
  add_custom_target(${target}_man_page ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# The program icon in the hicolor theme: the 32 x 32 ICO enlarged by whole pixels to 64, 128 and
# 256, and the images drawn for 16 and 48 as they are.
function(add_theme_icons target icon_name ico drawn16 drawn48)
  set(theme ${PROJECT_BINARY_DIR}/share/icons/hicolor)
  set(outputs)
  foreach(factor 1 2 4 8)
    math(EXPR size "32 * ${factor}")
    math(EXPR percent "100 * ${factor}")
    set(png ${theme}/${size}x${size}/apps/${icon_name}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${theme}/${size}x${size}/apps
      # -sample copies pixels without blending; the stamps are left out so the files are the same
      # in every build.
      COMMAND ${IMAGEMAGICK_CONVERT} ${ico} -sample ${percent}% -strip -define png:exclude-chunks=date,time
              PNG32:${png}
      DEPENDS ${ico}
      VERBATIM)
    list(APPEND outputs ${png})
  endforeach()
  foreach(size 16 48)
    set(png ${theme}/${size}x${size}/apps/${icon_name}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E copy ${drawn${size}} ${png}
      DEPENDS ${drawn${size}}
      VERBATIM)
    list(APPEND outputs ${png})
  endforeach()
  add_custom_target(${target}_theme_icons ALL DEPENDS ${outputs})
  install(DIRECTORY ${theme} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endfunction()
