# Writes the AppStream metainfo from its template. With a homepage, the file names it and
# the screenshot published beside it (docs/screenshot.png, uploaded as <homepage>/screenshot.png);
# with a bug tracker, that too. Also runs as a script:
#   cmake -DTEMPLATE=... -DOUTPUT=... -DVERSION=... -DDATE=... -DHOMEPAGE=... -DBUGTRACKER=... -P PomiMetainfo.cmake
function(pomi_write_metainfo template output version date homepage bugtracker)
  set(POMI_METAINFO_WEB "")
  if(homepage)
    string(CONCAT POMI_METAINFO_WEB
      "\n  <url type=\"homepage\">${homepage}</url>")
  endif()
  if(bugtracker)
    string(APPEND POMI_METAINFO_WEB "\n  <url type=\"bugtracker\">${bugtracker}</url>")
  endif()
  if(homepage)
    string(CONCAT POMI_METAINFO_WEB "${POMI_METAINFO_WEB}"
      "\n  <screenshots>"
      "\n    <screenshot type=\"default\">"
      "\n      <caption>Pomi asleep in the corner above the panel</caption>"
      "\n      <image>${homepage}/screenshot.png</image>"
      "\n    </screenshot>"
      "\n  </screenshots>")
  endif()
  set(PROJECT_VERSION ${version})
  set(POMI_RELEASE_DATE ${date})
  configure_file(${template} ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  pomi_write_metainfo("${TEMPLATE}" "${OUTPUT}" "${VERSION}" "${DATE}" "${HOMEPAGE}" "${BUGTRACKER}")
endif()
