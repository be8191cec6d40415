<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Schreibgeschützt</translation>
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
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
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
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation>&amp;Rückgängig: %1</translation>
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
        <translation>Zeilen sortieren</translation>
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
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
    <name>ContaText</name>
    <message>
        <source>Total</source>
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
    <name>GruppiApplicazioni</name>
    <message>
        <source>New blank file (without data, without chart of accounts)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LangModuleInfo</name>
    <message>
        <source>en_US</source>
        <comment>Locale in form of language_COUNTRY, where language is a lowercase, two-letter ISO 639 language code, and country is an uppercase, two-letter ISO 3166 country code</comment>
        <translation>de_DE</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name in the locale language</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name in english</comment>
        <translation>German</translation>
    </message>
    <message>
        <source>enu</source>
        <comment>Language three characters abbreviation</comment>
        <translation>deu</translation>
    </message>
    <message>
        <source>7.0.0.0</source>
        <comment>Language file version</comment>
        <translation>8.0.0.0</translation>
    </message>
    <message>
        <source>qt_en.qm</source>
        <comment>Qt Translation file</comment>
        <translation>qt_de.qm</translation>
    </message>
</context>
<context>
    <name>Report::ReportPdfOut</name>
    <message>
        <source>The export was canceled.</source>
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
    <name>SmartFillBase</name>
    <message>
        <source>Automatic progressive number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paste recurring transactions</source>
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
    <name>SystemMsg</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
</context>
<context>
    <name>SystemText</name>
    <message>
        <source>Korvel Accounting</source>
        <comment>Localised application name</comment>
        <translation>Korvel Buchhaltung</translation>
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
        <translation type="unfinished">Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished">Nein</translation>
    </message>
</context>
</TS>
