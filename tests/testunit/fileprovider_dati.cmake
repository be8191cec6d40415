# Writes the file provider self-test's folders below DIR: files and folders
# with blanks and accented letters at every depth, each file holding its own
# text without a line end.
#   cmake -DDIR=<folder> -P fileprovider_dati.cmake
set(_e "éàè")
function(_scrivi percorso testo)
    get_filename_component(_cartella "${DIR}/${percorso}" DIRECTORY)
    file(MAKE_DIRECTORY "${_cartella}")
    file(WRITE "${DIR}/${percorso}" "${testo}")
endfunction()
foreach(_coppia "document|1" "script|2")
    string(REPLACE "|" ";" _coppia "${_coppia}")
    list(GET _coppia 0 _host)
    list(GET _coppia 1 _n)
    foreach(_sotto "./|${_n}" "subfolder/|${_n}1" "subfolder abc/|${_n}2" "subfolder_${_e}/|${_n}3")
        string(REPLACE "|" ";" _sotto "${_sotto}")
        list(GET _sotto 0 _cartella)
        list(GET _sotto 1 _numero)
        foreach(_suffisso "" " space" "_${_e}")
            _scrivi("${_host}/${_cartella}test_file_${_numero}${_suffisso}.txt"
                "text_file_${_numero}${_suffisso}")
        endforeach()
    endforeach()
endforeach()
_scrivi("document/subfolder/subfolder2/test_file_111.txt" "text_file_111")
_scrivi("script/subfolder/subfolder2/test_file_221.txt" "text_file_221")
_scrivi("test_file.txt" "outside every allowed folder")
_scrivi("other/test_file_3.txt" "text_file_3")
_scrivi("otherX/test_file_4.txt" "beside the allowed folder")
