# Lays the delivered database down only where none exists yet.
if(NOT EXISTS "${DESTINO}")
  file(COPY_FILE "${ORIGEM}" "${DESTINO}")
  message(STATUS "Database laid down: ${DESTINO}")
endif()
