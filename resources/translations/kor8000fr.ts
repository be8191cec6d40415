<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddOnsUpdater</name>
    <message>
        <source>New or changed extension files were downloaded:
%1
Install them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppCommonFileExt</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JCsv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Css</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xslt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MT940</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 20022</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource Collection File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files with secure extention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppMsg</name>
    <message>
        <source>Invalid file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: No file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: saving to disk not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: cannot create backup file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already exists: Rewrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is opened in read only mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: cannot open file due to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: File is open by another user or permission denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: An autosave file with unsaved changes was found.
You can recover the autosave file &apos;%1&apos; renaming it manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That command cannot be used on multiple selections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination goes beyond table limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected cell: cannot delete or edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected rows: cannot delete or edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked rows: impossible to unprotect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected columns: cannot delete or edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected table: cannot add or delete rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This column type cannot be edited within the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infinite loop: impossible to calculate totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper value has reached maximum allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower value has reached minimum allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row length has reached maximum allowed: data not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be a numeric value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name is already used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name can&apos;t be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name can&apos;t be a reserved name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: unknown column type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column not found: probably relates to a file created with a previous version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient memory: cannot carry out operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible to give a file the same name as an open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file: incompatible type or version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New passwords are not the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of attempts to introduce password has been reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New value not valid for this column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language directory not found.
Reinstall the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system or language files cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating Pdf file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to use font %1 in Pdf file. The font is replaced with a built-in font.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications incompatible: impossible to proceed with import or merge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMAND ERROR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison column not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison value not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command not valid: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter not valid: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start web server on host %1, port %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QRC compiler message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace file with new version?
It will not be possible to open the file with the previous version of the software any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document %1 has been modified.
Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous version file. Still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File of a more recent version (%1). There might be some incompatible data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer file version (%1). Impossible to read the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required minimum program version: %1
It is strongly advised to update the program before opening this file.
Continue opening the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new program version is available. Go to the download site?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was not possible to check the last available version. Check your internet settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file was saved with version 8 and contains new functionalities that are not supported in this version.
Continue opening the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: this operation cannot be cancelled. Still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totalization group not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculation interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculation in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced calculation in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 1 has been found more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data preparation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible to merge file with itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: the two accounting files are not of exactly the same type.
Data loss is possible. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy file properties too (headers)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new file (copy data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File conversion from version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File with extension considered unsecure: cannot open link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no default printer selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text length exceeds layout size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Development message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new functionality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel export: maximum number of cell names reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>@doctype is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current file does not correspond to the requested document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System app. This app can only be enabled/disabled. It can be run only from menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file is currently open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These properties are required: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppText</name>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta (for test)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading file: please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving file: please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing data: please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layouting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract;Extract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileInfo;Info file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive;Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MemorizedText;Memorized text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syskey;Syskey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents;Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters;Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base;Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete;Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System;System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open user&apos;s guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert/Add rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unprotect rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change row style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change row mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit basic data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit parameters %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Report parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Dialog parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <comment>Composition</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Korvel %1</source>
        <comment>Composition</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition</source>
        <comment>Composition</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differences;Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description;Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual;Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time;Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgramVersion;Program version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HashAlgorithm;Hash algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HashTotal;Total Hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileName;File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateLastSaved;Date last saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeLastSaved;Time last saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileSize;File size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FilePwdProtected;File password protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HeaderLeft;Header Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HeaderRight;Header Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DecimalsAmounts;Decimal points for amounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DecimalsAmountsCurrency;Decimal points for amounts in foreign currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoundingType;Rounding Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language;Language in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LanguageCreation;Language used to create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LanguageDesired;Desired language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TableName;Table name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TableNameXml;Xml Table name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TableHeader;Table header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CreateProgramVersion;Version Creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LastSavedProgramVersion;Version Last saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxSavedProgramVersion;Version Max saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SavedProgramVersionCompatibility;Version compatibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileType;Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileTypeGroup;Group type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileTypeNumber;Number type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileTypeVersion;Version type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeTexts;Free texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountingDataBase;Data base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CountRows;Number of rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CountRowsWarning;Rows with messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CountRowsError;Rows with errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CountRowsLocked;Locked rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CountRowsProtected;Protected rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HashComplete;Hash complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HashRowsLocked;Hash rows locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransactionLockUsed;Transaction lock is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransactionLockValid;Transaction lock is valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransactionLockPwdProtected;Transaction lock password protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LockTransactions;Lock Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LockTransactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company;Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courtesy;Courtesy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FamilyName;Family Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address1;Address 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address2;Address 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip;Zip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City;City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State;State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country;Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email;Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web;Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone;Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile;Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax;Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FiscalNumber;Fiscal number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatNumber;VAT Number; VAT/Sales tax number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TabData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TabSysinfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export file to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export rows to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Pdf dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xml name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value already exists. Do you want to continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 with the name %2 already exist. Select the desired action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in &apos;%1&apos; &amp;command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicationDescription</name>
    <message>
        <source>Double-entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-entry with VAT/Sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-entry with foreign currencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-entry with foreign currencies and VAT/Sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange rate history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounting report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xbrl taxonomy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income &amp; Expense accounting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income &amp; Expense accounting with VAT/Sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income &amp; Expense accounting with second currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income &amp; Expense accounting with second currency and VAT/Sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash book with VAT/Sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash book with second currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash book with second currency and VAT/Sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT/Sales tax Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library and collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed asset register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Viewer and editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File and directory list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt translations files (.ts)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicationGroup</name>
    <message>
        <source>Double-entry accounting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income &amp; Expense accounting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-currency accounting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Development</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseColumns</name>
    <message>
        <source>Index;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SysCod;SysCod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section;Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowId;Id;Row Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowType;Type;Row type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description;Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes;Notes;Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links;Links;Links to external documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments;Attachments;Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowUid;Uid;Row unique identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowDeleted;Deleted;Row deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowHidden;Hidden;Row hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowSequence;Sequence;Row sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SystemDisable;Disable;Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArchivedDate;Arch.Date;Archived date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArchivedNotes;Archived Notes;Archived notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CArrotonda</name>
    <message>
        <source>Banking (compatible Version 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commercial/Arithmetic (compatible Version 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banking (Half at even)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commercial/Arithmetic (Half up)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDate</name>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Quart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Quart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.Quart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.Quart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Semester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Semester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Sem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Sem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPeriod</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Months (Quarter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Months (Semester)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Months</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalcolaSeriePeriodi</name>
    <message>
        <source>Journal balance check: the years from P19 on have no check columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CambiMsg</name>
    <message>
        <source>Currency not found in the exchange rate history file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the exchange rate has a date, this exchange rate is being used to fill out new transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File with currency list not found or not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file uses incompatible exchange rates.
Some calculated amounts can differ from previous versions of the program.
You have to correct the exchange rates manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible incompatible indirect exchange rate when multiplier is greater than 1.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange rate without date not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: exchange rate already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: historical exchange rate with different multiplier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CambiText</name>
    <message>
        <source>New exchange rate series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most recent exchange rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1 as %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CassaMsg</name>
    <message>
        <source>Estate increase from accounts and profit from categories don&apos;t correspond. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Account without GR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Category without GR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Group without GR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference between accounts and categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction balance not at zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Segment not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category Segment not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CassaText</name>
    <message>
        <source>AAAA;Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category;Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category2;Category2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income;Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses;Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeriodIncome;Income Per.;Period Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeriodExpenses;Expenses Per.;Period Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IncomeCurrency2;Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExpensesCurrency2;Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CategoryDes;Category Des.;Category Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account;Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountDes;Account Des.;Account Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance;Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountSelected;Acct.Sel.;Account selected for account card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AmountCurrency2;Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BalanceCurrency2;Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountAmount;Account Amt.;Amount registered on the account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CategoryAmount;Category Amt;Amount registred on the category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClasseListaPreferiti</name>
    <message>
        <source>Last used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System&apos;s composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientiFornitoriMsg</name>
    <message>
        <source>The selected account does not belong to any customer&apos;s or supplier&apos;s group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The invoice %1 has a rounding amount of %2, which has not been entered in accounting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice %1 not created. Please check if the accounts belong to the customers&apos; group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer and supplier groups missing. It&apos;s not possible to calculate the VAT on cash received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customers&apos; group or account missing. Set it up now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppliers&apos; group or account missing. Set it up now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customers&apos; and/or suppliers&apos; group or account missing (Customers/Suppliers and Settings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reminder has been created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer balance in report %1 is different from the one in the account table %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The invoice %1 belongs to the counterparties %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The invoice %1 in %2 cannot contain a transaction in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference found for counterparty %1: calculated total %2, actual balance %3, difference %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientiFornitoriText</name>
    <message>
        <source>Open invoices by customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open customer invoices by due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoices issued to customers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open invoices by supplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open supplier invoices by due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoices received from suppliers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counterparties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic settlement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening amount cancellation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColonnaReport</name>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account/Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Current (% of total row)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount in account currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc. CY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous (period)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Current - Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±% Current - Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%±</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Previous Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Current - Previous Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-2 Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% -2 Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Previous Year - 2 Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%± Previous Year - 2 Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YTD (Year To Date)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YTD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget (Current Period)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Current - Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±% Current - Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±% Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Previous - Budget Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±% Previous - Budget Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±% Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Year&apos;s Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Previous Year - Budget Prev.Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%± Previous Year - Budget Prev.Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Budget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContBase</name>
    <message>
        <source>Invoice %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single entry journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContCassa</name>
    <message>
        <source>Enhanced Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced Report with groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContColumns</name>
    <message>
        <source>Group; Group; Group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account;Account;Account number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatCode;VAT code;VAT/Sales tax code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description;Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gr;Gr;Belongs to group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable;Disable;Disable account or group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency;Currency;Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemsId;Item;Items Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReferenceUnit;Unit;Reference unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuantityBegin;Begin Qt.;Begin quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnitPriceBegin;Price Begin;Begin unit price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ValueBegin;Value.Begin;Value begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExchangeBegin;Exch. begin;Exchange begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ValueBeginCurrency;V. begin currency;Value begin currecy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuantityCurrent;Current Qt.;Current quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnitPriceCurrent;Price Current;Current unit price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ValueCurrent;Value Current;Value current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExchangeCurrent;Exchange;Exchange current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurrencyCurrentValue;Currency V.;Currency current value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost;Cost;Product cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SellingPrice;Selling;Selling price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InvoicePrinted;Printed;Invoice printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateExpected;Expected;Date expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity;Qt.;Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnitPrice;Unit/Price;Unit price</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContDoppia</name>
    <message>
        <source>Exchange rate difference transactions with the same date already exist. Replace?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced balance sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced balance sheet with groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContaMsg</name>
    <message>
        <source>VAT/Sales tax code not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This VAT/Sales tax code already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals not updated: Recalculate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference in opening balances (should be nil)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due to some changes it&apos;s necessary to recheck the accounting (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors within the rows: recheck the accounting (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account balance and account card total don&apos;t match: Recheck accounting (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge: same VAT/Sales tax code but with different values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounting Lock is active: can&apos;t proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction errors: Impossible to lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last lock not valid: Impossible to lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid date: Impossible to lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock unvalid starting from lock number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not possible to unlock with this date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue to unlock transactions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash algorithm not supported: Impossible to lock or to verify the lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous year file not available or not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading previous year file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible difference (from row: %1 - to row: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference starts at row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction difference not found (alternative command Recheck accounting %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last year&apos;s file cannot be the current one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file doesn&apos;t have a VAT codes table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening date and/or closing date not valid or missing (File and accounting properties)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find recurring transaction to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same document but different date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible Gr error on row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Account without a description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Group without a description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Cost center without a Gr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Segment without a Gr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Difference between &apos;Balance&apos; column of your previous year file and &apos;Opening&apos; column of your current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Difference between &apos;Balance&apos; column of your previous year file and &apos;Previous Year&apos; column of your current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic currency missing (File and accounting properties)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange rate differences not booked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance Check: %5, amount check %1 %2 different from balance %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance Check: parameters are not correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Fill: previous year file not available or not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat tax rate: VAT codes that belong to the same group number have different rates defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat tax rate: VAT codes are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat tax rate: &apos;VAT% on Gross&apos; must be &apos;Yes&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat tax rate: VAT codes Table is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat tax rate: &apos;Amount type&apos; must be void</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ISO 20022 file doesn&apos;t contain a bank customer statement (camt.052/053/054)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT/Sales tax code cannot be used (disable = 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT/Sales tax parameters are different from the ones defined for the VAT/Sales tax code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item code not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items cannot be used (disable = 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit card percentage not used (the Amount type column of the VAT/Sales tax code is not with VAT/Sales tax)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account/category already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group and Gr cannot be the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If there&apos;s a group there cannot be an account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If there&apos;s a group there cannot be a VAT/Sales tax Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT/Sales tax account not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account cannot be used (disable = 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC1 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC2 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC3 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date prior to opening date of the accounting (File and accounting properties)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date posterior to the accounting closing date (File and accounting properties)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction ignored: date prior or equal to the lock date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction ignored: no entry date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an opening balance but no account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account or group contains not allowed characters (|*?)-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange rate below minimum exchange rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange rate above maximum exchange rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exchange rate input is not the one actually calculated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency symbol not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic currency amount missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreign currency amount missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are two different amounts, both in basic currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An exchange rate has been input, but all amounts are in basic currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: This isn&apos;t the fixed rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: transaction multiplier is not the one from the Exchange rates table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT/Sales tax account not in basic currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT/Sales tax amount greater than transaction amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: VAT Account segment not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: recoverable VAT/Sales tax is not entered correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: due VAT/Sales tax is not entered correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: VAT/Sales tax account is used more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Credit Card % will not be supported in future program&apos;s versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC1 not in the transaction currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC2 not in the transaction currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC3 not in the transaction currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus sign in cost centers is not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC1 account not in basic currency and with VAT/Sales tax splitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC2 account not in basic currency and with VAT/Sales tax splitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC3 account not in basic currency and with VAT/Sales tax splitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion: the account balance is different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: there are two or more transactions with identical data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Transactions without date will not be included in the balances of the Balance Sheet and the Profit &amp; Loss Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check extension not run: the file is not in an Apps or Filters folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContaText</name>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic progressive number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paste recurring transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts;Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories;Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget;Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RecurringTransactions;Recurring transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction;Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balances;Balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other;Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency2;Currency2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address;Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals;Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BudgetBalances;Budget Balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BudgetTotals;Budget Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group;Group;Group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account;Account;Account number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description;Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BClass;BClass;Base class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gr;Gr;Belongs to group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gr1;Gr1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gr2;Gr2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrVat;GrVAT;VAT Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReportTotalsOnly;Tot;Only print totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReportKeepRows;Keep;Keep rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReportWithMovements;With mov.;with movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable;Disable;Disable account or group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening;Opening;Opening balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance;Balance;Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement;Movement;Total transaction&apos;s movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget;Budget;Budget amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BudgetDifference;Diff.Budget;Difference between budget and balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prior;Prev. Year;Balance from previous year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PriorDifference;Diff. Prev. Year;Difference between previous year and balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BudgetPrior;Prev.Year Budget;Previous Year&apos;s Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeriodBegin;Period Begin;Balance at start of period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeriodEnd;Period End;Balance at end of period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeriodTotal;Total Per.;Total movements in the period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeriodCashFlowIncrease;CF Increase;Cash Flow Increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeriodCashFlowDecrease;CF Decrease;Cash Flow Decrease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DifferenceEnd;End Diff.;Balance end difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DifferenceEndPerc;End Diff. %;Balance end difference percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DifferenceTotal;Total Diff.;Total period difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DifferenceTotalPerc;Total Diff.%;Total period differenc percentagee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowPercOpening;Row Perc. Opening;Row Percentage Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowPercBalance;Row Perc. Balance;Row Percentage End Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowPercMovement;Row Perc. Movement;Row Percentage Total Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatNumber;VAT number;VAT/Sales tax number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FiscalNumber;Fiscal number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatCode;VAT code;VAT/Sales tax code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency;Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpeningCurrency;Opening currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BalanceCurrency;Balance currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DebitCurrency;Debit currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CreditCurrency;Credit currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BalanceCalculated;Calculated balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExchangeDifference;Exchange rate difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpeningCurrency2;Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BalanceCurrency2;Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BalanceCalculatedCurrency2;Calclulated balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountExchangeDifference;Exch. rate Diff. Acct.;Exchange rate difference account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JBalance;JBalance;Journal Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JBalanceCurrency;JBalance Curr.;Journal Balance Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpeningDifference;Opening Diff.;Opening Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpeningDifferenceCurrency;Opening Diff.Curr.;Opening Difference Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BalanceDifference;Balance Diff.;Balance Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BalanceDifferenceCurrency;Balance Diff.Curr.;Balance Difference Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NextYearDifference;Next Year Diff.;Next Year Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NextYearDifferenceCurrency;Next Year Diff. Curr.;Next Year Difference Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions;Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vat;VAT;VAT/Sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PatialVat;Partial VAT;Partial VAT/Sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompleteVat;Complete VAT;Complete VAT/Sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DueDates;Due dates;Due dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CostCenters;Cost centers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock;Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula;Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doc;Doc;Document number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DocProtocol;Doc.Prot.;Protocol number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DocOriginal;Doc.Original;Original document number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExternalReference;ExtRef;External reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DocLink;Link;Link to external file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes;Notes;Annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DocType;Type;Document type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DocInvoice;Invoice;Invoice number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateEnd;End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat;Repeat;Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variant;Variant;Variant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForNewYear;New Year;How to handle transaction for new year creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AmountTotal;Total;Total Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AmountTotalCurrency;Currency Total;Total Currency Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormulaAmountBaseCurrency;Formula;Formula amount base currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormulaAmountCurrency;Formula Currency;Formula amount transaction&apos;s currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatCode;VAT Code;VAT/Sales tax code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatAmountType;Amount Type;Vat Amount Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatExtraInfo;Extra info;VAT Extra Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatRate;%VAT;VAT/Sales tax percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatRateEffective;%Eff.;Effective VAT/Sales tax rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatTaxable;Taxable;Sales tax/VAT taxable amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatPercentCC;%CC;Credit card percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatCommissionCC;Comm. CC;Credit card commission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatAmount;Amt.VAT;VAT/Sales tax amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatAccount;VAT A/C;VAT/Sales tax account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatAccountDes;VAT A/C Des.;VAT/Sales tax account description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatTwinAccount;VAT Twin account;VAT/Sales tax twin account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatPercentNonDeductible;%NonDed.;Percent non deductible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatNonDeductible;NonDed;Amount non deductible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatPosted;VAT Acc;VAT/Sales tax accountable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatNumber;VAT Number;VAT/Sales tax number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatRecoverable;Recoverable;Recoverable VAT/Sales tax amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatDue;Due;Amount VAT/Sales tax due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatBalance;Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatTaxableCurrency2;Taxable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatRecoverableCurrency2;Recoverable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatDueCurrency2;Due;Amount VAT/Sales tax due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatBalanceCurrency2;Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LockNumber;LockNum;Lock number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LockAmount;LockAmt;Lock amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LockProgressive;LockProgr;Lock progressive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LockLine;LockLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateDocument;Doc Date;Document date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateExpiration;Date Exp.;Expiration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DatePayment;Date Pay.;Payment date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateValue;Date value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc1;CC1;Cost center 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc1Des;CC1 Description;Description of cost center 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc2;CC2;Cost center 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc2Des;CC2 Description;Description of cost center 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc3;CC3;Cost center 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc3Des;CC3 Description;Description of cost center 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProbableIndexGroup;Index Group;Index of probable group begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatAccountAmount;Amt. Vat Account;Amount registered on VatAccount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatAccountAmountCurrency;Amt. Cur. Vat Account;Amount in currency registered on VatAccount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc1Amount;Amt. CC1;Amount registered on CC1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc1AmountCurrency;Amt. Cur. CC1;Amount in currency registered on CC1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc2Amount;Amt. CC2;Amount registered on CC2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc2AmountCurrency;Amt. Cur. CC2;Amount in currency registered on CC2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc3Amount;Amt. CC3;Amount registered on CC3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc3AmountCurrency;Amt. Cur. CC3;Amount in currency registered on CC3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JDate;JDate;Journal Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JDescription;JDescription;Journal Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JTableOrigin;JTableOrigin;Table of the original row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JRowOrigin;JRowOrigin;Row number of the original row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JRepeatNumber;Repeat Number;Repeat number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JGroup;JGroup;Journal Group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JGr;JGr;Journal belongs to group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAccountType;JAccountType;Journal Account Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JOperationType;JOperationType;Journal Operation Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JOriginType;JOriginType;Journal OriginType 1=Transactions or 2=Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JOriginFile;JOriginFile;Journal Origin File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JCC1;JCC1;Journal Cost center 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JCC2;JCC2;Journal Cost center 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JCC3;JCC3;Journal Cost center 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAccount;JAccount;Journal Account ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAccountComplete;JAccountComplete;Journal Account complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAccountCurrency;JAccountCurrency;Journal Account Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAccountDescription;JAccountDescription;Journal Account Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAccountClass;JAccountClass;Journal Account Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAccountGr;JAccountGr;Journal Account Gr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAccountGrPath;JAccountGrPath;Journal Account Gr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAccountGrDescription;JAccountGrDescription;Journal Account Gr Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAccountSection;JAccountSection;Journal Account Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAmount;JAmount;Journal Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAmountAccountCurrency;JAmountAccountCurrency;Journal Amount Account Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JTransactionCurrency;JTransactionCurrency;Journal Transaction Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAmountTransactionCurrency;JAmountTransactionCurrency;Journal Amount Transaction Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JTransactionCurrencyConversionRate;JTransactionCurrencyConversionRate;Journal transaction&apos;s currency conversion rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAmountSection;JAmountSection;Journal Amount for Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSegment1;JSegment1;Journal Segment1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSegment2;JSegment2;Journal Segment2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSegment3;JSegment3;Journal Segment3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSegment4;JSegment4;Journal Segment4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSegment5;JSegment5;Journal Segment5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSegment6;JSegment6;Journal Segment6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSegment7;JSegment7;Journal Segment7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSegment8;JSegment8;Journal Segment8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSegment9;JSegment9;Journal Segment9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSegment10;JSegment10;Journal Segment10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JDebitAmount;JDebitAmount;Journal Debit Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JCreditAmount;JCreditAmount;Journal Credit Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JDebitAmountAccountCurrency;JDebitAmountAccountCurrency;Journal Debit Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JCreditAmountAccountCurrency;JCreditAmountAccountCurrency;Journal Credit Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JBalanceAccountCurrency;JBalanceAccountCurrency;Journal Balance Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JInvoiceDocType;Invoice DocType;Invoice Document Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JInvoiceAccountId;Invoice AccountId;Invoice Account Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JInvoiceCurrency;Invoice Currency;Invoice Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JInvoiceStatus;Status;Invoice Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JInvoiceDueDate;Due Date;Invoice Due Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JInvoiceDaysPastDue;Aging;Invoice Aging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JInvoiceLastReminder;Last Reminder;Invoice Last Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JInvoiceLastReminderDate;Last Reminder Date;Invoice Last Reminder Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JInvoiceIssueDate;Issue Date;Invoice Issue Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JInvoiceExpectedDate;Expected Date;Invoice Expected Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JInvoicePaymentDate;Paym. Date;Invoice Payment Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JInvoiceDuePeriod;Due Period;Invoice Due Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JInvoiceRowCustomerSupplier;CustomerSupplier;Customer or Supplier row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JContraAccount;Contra Account;Contra Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JCContraAccountDes;Contra Account Des;Contra Account Des</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JContraAccountType;Contra Type;Contra Account Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JContraAccountGroup;Contra Group;Contra group number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JCashFlowContraAccount;CF ContAcc.;Cash Flow Contra Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JCashFlowAmount;CF Amount;Cash Flow Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JCashFlowBalance;CF Balance;Cash Flow Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JVatIsVatOperation;Is Vat Operation;Is Vat Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JVatCodeWithoutSign;Vat Code Without Sign;Vat Code Without Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JVatCodeDescription;Vat Code Description;Vat Code Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JVatCodeWithMinus;Vat Code With Minus;Vat Code With Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JVatNegative;Vat Negative;Vat with sign posted negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JVatTaxable;Vat Taxable;Vat Taxable with sign posted negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping;Grouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segments;Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period;Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountsPeriods;Accounts periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CategoriesPeriods;Categories periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatReportPeriods;VAT report periods;VAT/Sales tax report periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatReport;VAT report;VAT/Sales tax report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountCard;Account card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountCard;Account/Category card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single entry journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountsCards;Accounts cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CategoriesCards;Categories cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountsCards;Account/Categories cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report;Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountsReport;Accounts Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CategoriesReport;Categories Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExpiryDates;Expiry Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items;Items;Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amounts;Amounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatCodes;VAT codes;VAT/Sales tax codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable;Disable;Disable vat code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IsDue;Due VAT; Due VAT/Sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AmountType;Amount type;Vat Amount Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatAccount;VAT account;VAT/Sales tax account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatRate;%VAT;% VAT/Sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatRateOnGross;VAT% on Gross; VAT/Sales tax percentage on gross amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoundMin;Round Min;Minimal amount rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoWarning;Don&apos;t warn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExchangeRates;Exchange rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounding;Rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier;Mult.;Multiplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IsFixed;Fixed;Is fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate;Exchange rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DecimalPoints;Decimal points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RateOpening;Rate Opening;Opening exchange rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RateMin;Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RateMax;Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurrencyReference;Ref.Currency;Reference Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country;Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[VAT/Sales tax]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Budget]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Projection]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total imported:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounding difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Void</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total due:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total recoverable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall total (Recoverable - Due):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total for group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total for account:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Key = increase date by a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Key = set date doc same as date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Key = automatic progressive numbering or paste recurring transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Key = automatic progressive numbering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Key = import row values with similar text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Key = add the VAT/Sales tax to the transaction&apos;s amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Key = subtract the VAT/Sales tax from the transaction&apos;s amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &apos;%1&apos; is added to the group &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account &apos;%1&apos; is added to the group &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening: insert credit amounts (liabilities) with the minus sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>01;Opening transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>02;After year transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10;Invoice to client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11;Payment by client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12;Credit note to client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13;Discount to client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14;Correction client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15;Close document client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16;Reminder to client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19;Other operation client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20;Invoice supplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21;Payment to supplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22;Credit note from supplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23;Discount from supplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24;Correction supplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25;Close documents supplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>26;Reminder from supplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>29;Other operation supplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction amount is 0 (or null)=with VAT/Sales tax,  1=without VAT/Sales tax, 2=VAT/Sales tax amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to reverse the VAT operation, use the VAT code preceded by a minus sign (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction amount includes VAT/Sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction amount is net of VAT/Sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction amount is VAT/Sales tax amount (VAT 100%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Key = Invert sign (+/-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 or null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For negative entries, precede the cost center with a minus sign (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show Account in autocomplete list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal VAT Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show VAT Code in autocomplete list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT Code cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Address columns in Accounts table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add currency2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Budget table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Budget table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make editable the VAT Amount Type column in the Transactions table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow upper and lower case in account numbers and codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow only upper case in account numbers and codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Quantity column in Transactions table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Items table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Items table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Datev columns in Accounts table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update opening balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update exchange rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import cash/bank transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions for Exchange rate Profit/Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import VAT Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate entire accounting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountingDataBase;Accounting data base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate;Entire recalculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpeningDate;Opening date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClosureDate;Closure date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransactionLockActiveDate;Active date for the transaction lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransactionLockLastNum;Number of last locked transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransactionLockLastDate;Date of last locked transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransactionLockLastAmount;Amount of last locked transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransactionLockLastHashProgr;Progressive hash of last locked transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ObligatoryDate;Obligatory transaction date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BasicCurrency;Basic Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency2;Currency 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency2Multiplier;Currency2 multiplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency2ExchangeRate;Currency2 exchange rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DecimalAmountsCurrency;Decimal points amounts in currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DecimalAmountsCurrency2;Decimal points amounts currency2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountExchangeRateProfit;Account for exchange rate profit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountExchangeRateLoss;Account for exchange rate loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InitialBalanceDifference;Difference on initial balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DebitCreditDifference;Debit/credit difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountingDifference;There are accounting imbalances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExchangeRateProfitNotRegistered;Exchange rate Profit/Loss not registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TransactionsDifference;Difference on transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatAccount;VAT Account;VAT account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CustomersGroup;Customers group;Customers group or account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SuppliersGroup;Suppliers group;Suppliers group or account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatRounding;VAT rounding; VAT/Sales tax rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc1VatAmount;CC1 VAT amount;CC1 VAT/Sales tax amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc2VatAmount;CC2 VAT amount;CC2 VAT/Sales tax amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cc3VatAmount;CC3 VAT amount;CC3 VAT/Sales tax amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CostCenterSign;Cost center sign relative to amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileNamePreviousYear;File from previous year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CountGroups;Number of groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CountAccounts;Number of accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CountAccountsBalance;Number of accounts with a balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CountTransactions;Number of accounts with transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CountAccountsOpening;Number of accounts with opening balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HashAccountsBalance;Hash of the balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HashAccountsOpening;Hash of the opening balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateEarliestTransaction;Earliest transaction date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateLatestTransaction;Latest transaction date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account cards (in account number order)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account/Category cards (in account number order)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file with column headers (text file *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-entry accounting transactions (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash book transactions (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income &amp; Expense accounting transactions (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-entry accounting transactions (text file *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income &amp; Expense accounting transactions (text file *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income/Expense transactions (text file *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customers&apos;s bank statement (MT 940)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer&apos;s xml bank statement (ISO 20022)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions in file format DATEV (Germany)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounting file (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounting or exchange rate history file (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts in DATEV file (Germany)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounting file ac2 with account numbers conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_budget.js</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgHelpPageViewer</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoppiaMsg</name>
    <message>
        <source>DEBIT-CREDIT difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounting report not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total for group &apos;00&apos; is different than the one in the Totals table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account &apos;Exchange rate profit&apos; not found (check file and accounting properties)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account &apos;Exchange rate loss&apos; not found (check file and accounting properties)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange rate differences account not in basic currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account without grouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not an accounting report file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a cash book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a double-entry accounting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not an income &amp; expense accounting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not an exchange rate history file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file contains no exchange rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: profit/loss not yet assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different exchange rate multiplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account with different currencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounting file not of multi-currency type: cannot recover opening balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before proceeding, you need to indicate the basic accounting currency (File and accounting properties)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exchange rate differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File and accounting properties: accounts exchange rate profit or exchange rate loss are missing. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: there are imbalances.
Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of the transactions for the exchange rate differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are exchange rate differences not entered.
Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a difference in the opening balances due to rounding. You have to balance the opening balances manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sections in accounting plan.
Do you want to have them automatically added?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profit from balance sheet and profit &amp; loss statement (balance column) don&apos;t match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profit from balance sheet and profit &amp; loss statement (balance from previous year column) don&apos;t match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are errors in the report, continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profit doesn&apos;t match the Totals table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find valid accounts for profit/loss allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency symbol does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For this currency the opening or current exchange rate is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BClass is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency symbol exists but not the account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Account without BClass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debit account not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debit account not in transaction currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debit account with VAT/Sales tax and not in basic currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: VAT/Sales tax with net amount not in basic currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: VAT/Sales tax in debit without debit account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Debit account has no BClass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit account not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit account not in transaction currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit account with VAT/Sales tax and not in basic currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: VAT/Sales tax in credit without credit account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Credit account has no BClass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Account without a Gr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This section already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart of accounts doesn&apos;t have any section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of accounts doesn&apos;t have a group for Balance Sheet / Profit &amp; Loss Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Group without a Gr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Debit account segment not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Credit account segment not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoppiaText</name>
    <message>
        <source>Debit;Debit;Total debit transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit;Credit;Total credit transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeriodDebit;Debit Per.;Total debit for period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeriodCredit;Credit Per.;Total credit for period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DebitCurrency2;Debit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CreditCurrency2;Credit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BasicCurrency;Basic Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency;Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountDebit;Debit A/C ;Debit account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountCredit;Credit A/C ;Credit account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountDebitDes;Debit A/C Des.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountCreditDes;Credit A/C Des.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount;Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExchangeCurrency;Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExchangeRate;Exchange Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExchangeMultiplier;Mult.;Multiplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AmountCurrency;Currency Amount;Amount in currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DebitCurrency;Debit Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CreditCurrency;Credit Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BalanceCurrency;Balance Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BalanceCurrency2;Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountDebitAmount;Amt. Debit;Amount registered on debit account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountDebitAmountCurrency;Amt. Cur. Debit;Amount in currency registered on debit account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountCreditAmount;Amt. Credit;Amount registered on credit account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountCreditAmountCurrency;Amt. Cur. Credit;Amount in currency registered on credit account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccountSelected;Acct.Sel.;Account selected </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ContraAccount;C-Acct.;Contra Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ContraAccountDes;C-Acct. Des.;Contra Account Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debit;Debit;Debit Movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit;Credit;Credit Movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance;Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals;Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group;Group;Group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gr;Gr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Liabilities and Equity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Revenue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total off balance sheet: Assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total off balance sheet: Liabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total class 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total class 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total class 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Profit(+) Loss(-) from Balance Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss(+)  Profit(-) from Profit &amp; Loss Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference should be = 0 (or empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEBIT-CREDIT difference (should be = 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Similar to Assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Similar to Liabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Similar to Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Similar to Revenues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 key = calculate exchange rate and amount in basic currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 key = calculate exchange rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 key = calculate amount in basic currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 key = swap debit and credit accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude from exchange rate revaluation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange rate loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange rate profit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income statement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EstraiRighe_Condizione</name>
    <message>
        <source>= Equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&gt; Different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; Greater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= Greater or equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;= Less or equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contains the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does not contain the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And</source>
        <comment>Both conditions are true</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or</source>
        <comment>At least one condition is true</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not</source>
        <comment>Invert result</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlexColumns</name>
    <message>
        <source>ContactsKind;Kind;Kind of contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code1;Code 1;Code 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code2;Code 2;Code 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code3;Code 3;Code 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowBelongTo;Belongs to;Row belongs to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowBelongToDescription;Belongs to description;Description of the row it belongs to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowBelongTo2;Belongs to 2;Row belongs to 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowBelongTo2Description;Belongs to 2 description;Description of the row it belongs to 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowGroup;Group;Group for sums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowGroupIn;In Group;Sum in the indicated group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowLinks;Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowComments;Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowKeywords;Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowRating;Rating;Row rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo;Photo;Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency;Currency;Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account;Account;Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language;Language;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ContraAccount;Contra account;Contra account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebSite;Web site;Web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location;Location;Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeoPosition;Geo position;Geographic position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeZone;Time zone;Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NamePrefix;Name prefix;Contact name prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FirstName;First name;Contact first name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MiddleName;Middle name;Contact middle name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FamilyName;Family or Company name;Contact family name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NameSuffix;Name suffix;Contact name suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname;Nickname;Contact nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NameInitials;Name initials;Contact name initials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LetterStart;Letter start;Contact letter salutation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender;Gender;Contact gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FamilyStatus;Family status;Contact family status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner;Partner;Contact partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paternity;Paternity;Contact paternity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateOfBirth;Date of birth;Contact date of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateOfDeath;Date of death;Contact date of death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anniversary;Anniversary;Contact anniversary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationality;Nationality;Contact nationality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin;Origin;Contact origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FiscalNumber;Fiscal number;Contact fiscal number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatNumber;VAT Number;Contact VAT/Sales tax number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hobby;Hobby;Contact hobby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OrganisationName;Organisation name;Contact organisation name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OrganisationUnit;Organisation unit;Contact organisation unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OrganisationTitle;Organisation title;Contact organisation title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OrganisationRole;Organisation role;Contact organisation role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OrganisationLogo;Organisation logo;Contact organisation logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MemberType;Member type;Contact member type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MemberVote;Member vote;Contact member vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MemberFee;Member fee;Contact member fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhoneMain;Phone;Contact main phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhoneHome;Home phone;Contact home phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhoneWork;Work phone;Contact work phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhoneMobile;Mobile;Contact mobile phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhoneOther;Other phone;Contact other phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhoneOtherType;Other phone type;Contact other phone type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax;Fax;Contact fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EmailHome;Home email;Contact home email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EmailWork;Work email;Contact work email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EmailOther;Other email;Contact other email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EmailOtherType;Other email type;Contact other email type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website;Website;Contact website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facebook;Facebook;Contact Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twitter;Twitter;Contact Twitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BankName;Bank name;Contact bank name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BankAccount;Bank account;Contact bank account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BankIban;Bank IBAN;Contact bank IBAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BankAddress;Bank Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BankClearing;Bank clearing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CreditLimit;Credit limit;Contact credit limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaymentTermInDays;Payment term in days;Contact payment term in days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AddressType;Ad.Type;Address street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POBox;PO Box;Contact PO box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AddressExtra;Address extra;Contact address extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street;Street;Contact street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locality;Locality;Contact locality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region;Region;Contact region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostalCode;Postal code;Contact postal code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country;Country;Contact country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CountryCode;Country code;Contact country code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address2Type;A2 Type;Address 2 street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address2POBox;A2 PO Box;Address 2 PO box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address2Extra;Address 2 extra;Contact address 2 extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address2Street;Address 2 street;Contact address 2 street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address2Locality;Address 2 locality;Contact address 2 locality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address2Region;Address 2 region;Contact address 2 region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address2PostalCode;Address 2 postal code;Contact address 2 postal code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address2Country;Address 2 country;Contact address 2 country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address2CountryCode;Address 2 country code;Contact address 2 country code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address3Type;A3 Type;Address 3 street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address3POBox;A3 PO Box;Address 3 PO box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address3Extra;Address 3 extra;Contact address 3 extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address3Street;Address 3 street;Contact address 3 street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address3Locality;Address 3 locality;Contact address 3 locality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address3Region;Address 3 region;Contact address 3 region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address3PostalCode;Address 3 postal code;Contact address 3 postal code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address3Country;Address 3 country;Contact address 3 country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address3CountryCode;Address 3 country code;Contact address 3 country code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title;Title;Work title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubTitle;Sub title;Work sub title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author;Author;Work author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edition;Edition;Work edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publication;Publication;Publication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary;Summary;Work summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review;Review;Work review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Director;Director;Work director</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cast;Cast;Work cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Producer;Producer;Work producer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher;Publisher;Work publisher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PublicationYear;Publication year;Work publication year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PublicationDate;Publication date;Work publication date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PageCount;Page count;Work page count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification;Classification;Work classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProductVolume;Volume;Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genres;Genres;Work genres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject;Subject;Work subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category;Category;Work category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audience;Audience;Work audience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format;Format;Work format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isbn;ISBN;Work ISBN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code;Code;Work code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubCategory;Sub category;Work sub category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature;Signature;Work signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LoanDays;Loan Days;Loans days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateEntry;D.Entry;Date entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateExit;D.Exit;Date exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateReturn;D.Return;Date return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity;Quantity;Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuantityBegin;Quantity begin;Quantity begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuantityChange;Quantity change;Quantity change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuantityPlus;Quantity plus;Quantity plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuantityMinus;Quantity minus;Quantity minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuantityDifference;Quantity difference;Quantity difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuantityBalance;Quantity balance;Quantity balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProductId;Unit;Product unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnitPrice;Unit price;Unit price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost;Cost;Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CostTotal;Cost total;Cost total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PriceTotal;Price total;Price total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiscountPercentage;Discount percentage;Discount percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiscountAmount;Discount amount;Discount amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AmountTotal;Amount total;Amount total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatCode;VAT code;VAT code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatPercentage;VAT percentage;VAT percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VatExtra;VAT extra;VAT extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume;Volume;Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight;Weight;Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date;Date;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateDocument;Date document;Date document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateExpiration;Date expiration;Date expiration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DatePayment;Date payment;Date payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateReturn;Return;Date return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JournalDocument;Journal document;Journal document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JournalNumber;Journal number;Journal number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SourceReference;Source reference;Source reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateBegin;Date Begin;Begin date </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateEnd;Date End;End date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeDayType;Festive;Festive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeWork1;Work1;Time work 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeWork2;Work2;Time work 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeStart1;Start1;Time start 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeStop1;Stop1;Time stop 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeStart2;Start2;Time start 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeStop2;Stop2;Time stop 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeStart3;Start3;Time start 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeStop3;Stop3;Time stop 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeStart4;Start4;Time start 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeStop4;Stop4;Time stop 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeStart5;Start5;Time start 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeStop5;Stop5;Time stop 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeWorkedTotal;Worked;Time worked total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeAbsanceDisease;Disease;Absance for disease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeAbsanceHoliday;Holiday;Absance for holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeAbsanceOther;Other;Absance for other reasons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeAbsanceTotal;Absence;Absance total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeDayTotal;Total;Time day total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeDueType;Due type;Time due type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeDueDay;Due;Time due for the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeDifference;Difference;Time difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeProgressive;Progressive;Progressive balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeSplit1;Split 1;Split 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeSplit1;Split 2;Split 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InvoiceDate;Invoice date;Invoice date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InvoiceDateDocument;Document date;Invoice document date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InvoiceDateExpiration;Expiration;Invoice expiration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InvoiceDatePayment;Payment;Invoice date payment or cancellation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InvoiceDocument;Invoice document;Invoice document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InvoiceDescription;Invoice description;Invoice description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InvoiceProducts;Invoice products;Invoice products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InvoiceTotalAmount;Invoice total amount;Invoice total amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InvoiceStatus;Invoice status;Invoice status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InvoiceDateStatus;Status date;Invoice status change date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InvoicePrinted;Invoice printed;Invoice printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InvoiceBalance;Invoice balance;Invoice balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InvoiceData;Invoice data;Invoice data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ValueInsurance;Insured value;Insurance value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InsuranceName;Insurance name;Insurance name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InsuranceNumber;Insurance number;Insurance number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InsuranceExpiration;Insurance expiration;Insurance expiration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InsuranceCancellation;Insurance cancellation;Insurance cancellation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GoogleNotSynchronized;Not sync.;Not synchronized with Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GoogleLastUpdate;Google last update;Google last update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GoogleId;Google Id;Google Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GoogleXml;Google XML;Google XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ContactsId;Contacts Id;Contacts Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ContactsDescription;Contacts description;Contacts description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemsId;Items Id;Items Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemsDescription;Items description;Items description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProjectsId;Projects Id;Projects Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProjectsDescription;Projects description;Projects description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LoansId;Loans Id;Loans Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LoansDescription;Loans description;Loans description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JournalId;Prj. Id;Journal id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JournalDescription;Journal description;Journal description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupsId;Groupd;Groupd id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupsDescription;Groups description;Groups description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name;Name;File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path;Path;File path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix;Suffix;File suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size;Size;File size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SizeTree;Size tree;File size tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count;Count;File count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CountTree;Count tree;File count tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner;Owner;File owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OwnerId;Owner Id;File owner Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group;Group;File group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupId;Group Id;File group Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions;Permissions;File permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileType;Type;Filey type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level;Level;File level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created;Created;File created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LastModified;Last modified;File last modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LastRead;Last read;File last read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash;Hash;File hash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlexMsg</name>
    <message>
        <source>Field not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection fields area for printing labels is blank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlexText</name>
    <message>
        <source>Flex</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GruppiApplicazioni</name>
    <message>
        <source>New blank file (without data, without chart of accounts)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMessageBox</name>
    <message>
        <source>Copy Help Id</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpShortcuts</name>
    <message>
        <source>Perform simple recheck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform global recheck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This key executes different functions depending on the column the user is working on. The functions are explained in the information window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the Extract rows table or the Account card table when clicking on an account number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full stop/Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a date column insert the current date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirming keyed-in text and advance one cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirming keyed-in text and advance one row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirming keyed-in text and return to previous cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit content of cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit content of cell. Under the program options you can select to edit content of cell with a single click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete content of current cell and edit the content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete preceding character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete subsequent characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected text or cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste copied text or cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete content of selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete text from the cursor point to the end of the cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy previous cell from same column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy previous cell from same column and advance one cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert copied rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert rows before position of cursor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add one row below position of cursor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll towards left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll towards right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll up one screen page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll down one screen page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to beginning of row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to end of row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to top-left angle of table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to bottom-right angle of table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves towards left to the edge of the current data region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves towards right to the edge of the current data region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves up to the edge of the current data region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves down to the edge of the current data region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to desired row by keying in row number in active window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to original row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select column moving upwards, page by page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select column moving downwards, page by page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select row to left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select row to right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select upper column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select lower column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select back to start of row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select forward to end of row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select back to top of table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select forward to end of table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select entire table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close active window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find previous.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save screenshot of current dialog or table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funtion key (eg. F6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the fn key as well as the corresponding function key (e.g. Fn+F6).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounting Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multimedia keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is performed by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short-cut Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not assigned</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpServer</name>
    <message>
        <source>Web server closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JsScriptMsg</name>
    <message>
        <source>Script interrupted after %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KorAction</name>
    <message>
        <source>Extract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LangModuleInfo</name>
    <message>
        <source>en_US</source>
        <comment>Locale in form of language_COUNTRY, where language is a lowercase, two-letter ISO 639 language code, and country is an uppercase, two-letter ISO 3166 country code</comment>
        <translation>fr_FR</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name in the locale language</comment>
        <translation>Français</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name in english</comment>
        <translation>French</translation>
    </message>
    <message>
        <source>enu</source>
        <comment>Language three characters abbreviation</comment>
        <translation>fra</translation>
    </message>
    <message>
        <source>7.0.0.0</source>
        <comment>Language file version</comment>
        <translation>8.0.0.0</translation>
    </message>
    <message>
        <source>qt_en.qm</source>
        <comment>Qt Translation file</comment>
        <translation>qt_fr.qm</translation>
    </message>
</context>
<context>
    <name>MyMfcView</name>
    <message>
        <source>File to be included not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProtocolDataProvider</name>
    <message>
        <source>Invalid data url scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a local file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report::ReportPdfOut</name>
    <message>
        <source>The export was canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report is nested more than %1 levels deep and cannot be exported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportBilancioText</name>
    <message>
        <source>Enhanced balance sheet with groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced balance sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportHtmlOut</name>
    <message>
        <source>Output canceled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportSempliceText</name>
    <message>
        <source>Estate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <comment>Categories Total</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <comment>Accounts Total</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estate increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estate decrease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference (Error)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportSezioniModelIndex</name>
    <message>
        <source>[exclude childs]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[exclude row]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[new page]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsColumns</name>
    <message>
        <source>SimpleText;Simple Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormattedText;Formatted Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SectionText;Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id;Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SectionXml;Section Xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IdXml;ID Xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description;Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value;Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ValueXml;Value Xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ValueType;Type;Value Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StileRiga</name>
    <message>
        <source>Default style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14 points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StruRigheEstrai</name>
    <message>
        <source>= Equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&gt; Different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; Greater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= Greater or equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;= Less or equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contains the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does not contain the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And</source>
        <comment>Both conditions are true</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or</source>
        <comment>At least one condition is true</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not</source>
        <comment>Invert result</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyleBuilder</name>
    <message>
        <source>Groups headers: Text: Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups headers: Background: Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report: Header: Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report: Font name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inline style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemMsg</name>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemText</name>
    <message>
        <source>Korvel Accounting</source>
        <comment>Localised application name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel</source>
        <comment>Main windows caption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel</source>
        <comment>Print preview caption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel Experimental</source>
        <comment>Localised application name, experimental package</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel Experimental</source>
        <comment>Main windows caption, experimental package</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel Experimental</source>
        <comment>Print preview caption, experimental package</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabelleCartella</name>
    <message>
        <source>Description;Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual;Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert new table name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipoDefCampo</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True/False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kor80</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
