#include "app/korvelmain.h"
#include "ui/htmleditor/editorehtmlweb.h"

int main(int argc, char *argv[])
{
    InstallaEditoreHtml();
    return KorvelMain(argc, argv);
}
