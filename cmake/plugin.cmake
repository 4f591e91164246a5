math(EXPR pointer_bits "8 * ${CMAKE_SIZEOF_VOID_P}")
if(WIN32)
  set(SFUN_PLUGIN_SUFFIX .mexw${pointer_bits})
else()
  set(SFUN_PLUGIN_SUFFIX .mexa${pointer_bits})
endif()

add_custom_target(plugins)

# Builds <model>_sfun from <model>.cpp, with a test of what it exports and imports.
function(sfun_add_plugin model)
  set(plugin ${model}_sfun)
  add_library(${plugin} MODULE ${model}.cpp)
  target_link_libraries(${plugin} PRIVATE sfun_chart sfun_machine sfun_runtime)
  set_target_properties(${plugin} PROPERTIES PREFIX "" SUFFIX ${SFUN_PLUGIN_SUFFIX})
  if(WIN32)
    target_sources(${plugin} PRIVATE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/plugin.def")
  else()
    set(version_script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/plugin.map")
    target_link_options(${plugin} PRIVATE "LINKER:--version-script=${version_script}")
    set_target_properties(${plugin} PROPERTIES LINK_DEPENDS "${version_script}")
  endif()
  add_dependencies(plugins ${plugin})

  # An instrumented plug-in also imports the sanitizers.
  if(NOT SFUN_SANITIZE)
    add_test(NAME symbols.${plugin}
      COMMAND "${PROJECT_SOURCE_DIR}/tests/symbols_test.sh" "${CMAKE_OBJDUMP}"
              $<TARGET_FILE:${plugin}>)
  endif()
endfunction()
