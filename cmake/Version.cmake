# Version information of the product: every program and library of the
# program folder and the setup program carry the one version number of the
# project (the VERSION of project() in the top CMakeLists.txt).
set(MOUSE_PRODUCT_NAME "TALVO Gaming Mouse")
set(MOUSE_COMPANY_NAME "KORVANTIS")
set(MOUSE_COPYRIGHT "Copyright (C) 2026 The Gaming mouse suite authors")
set(MOUSE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(MOUSE_VERSION_QUAD ${MOUSE_VERSION}.0)
string(REPLACE "." "," MOUSE_VERSION_COMMAS ${MOUSE_VERSION_QUAD})
# For the packaging, which runs outside CMake.
file(WRITE ${CMAKE_BINARY_DIR}/version.txt "${MOUSE_VERSION}\n")

# What Windows shows as the file's description, by target; other targets
# are described by the product name.
set(MOUSE_DESCRIPTION_option "${MOUSE_PRODUCT_NAME} configuration")
set(MOUSE_DESCRIPTION_helper "${MOUSE_PRODUCT_NAME} helper")
set(MOUSE_DESCRIPTION_osd "${MOUSE_PRODUCT_NAME} on-screen display")
set(MOUSE_DESCRIPTION_hidgate "${MOUSE_PRODUCT_NAME} HID access library")
set(MOUSE_DESCRIPTION_VirtualMouse "Virtual mouse for ${MOUSE_PRODUCT_NAME}")
set(MOUSE_DESCRIPTION_vmousectl "Virtual mouse control")

set(MOUSE_VERSION_RC_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/version_info.rc.in)

# Writes a resource script with the version information of one file:
# `file_name` (may be a generator expression), `file_type` VFT_APP or
# VFT_DLL (likewise).
function(mouse_write_version_rc output description file_name file_type)
  set(MOUSE_FILE_DESCRIPTION ${description})
  set(MOUSE_FILE_NAME ${file_name})
  set(MOUSE_FILE_TYPE ${file_type})
  file(READ ${MOUSE_VERSION_RC_TEMPLATE} template)
  string(CONFIGURE "${template}" content @ONLY)
  file(GENERATE OUTPUT ${output} CONTENT "${content}")
  set_source_files_properties(${output} PROPERTIES GENERATED TRUE)
endfunction()

# Gives a program or library its version resource.
function(mouse_version_resource target)
  if(DEFINED MOUSE_DESCRIPTION_${target})
    set(description ${MOUSE_DESCRIPTION_${target}})
  else()
    set(description ${MOUSE_PRODUCT_NAME})
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  mouse_write_version_rc(${rc} "${description}" "$<TARGET_FILE_NAME:${target}>"
    "$<IF:$<STREQUAL:$<TARGET_PROPERTY:${target},TYPE>,SHARED_LIBRARY>,VFT_DLL,VFT_APP>")
  target_sources(${target} PRIVATE ${rc})
endfunction()
