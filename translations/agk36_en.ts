<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CommandMenu</name>
    <message>
        <source>通过 RS-232 或 IrDA...</source>
        <translation>Via RS-232 or IrDA...</translation>
    </message>
    <message>
        <source>通过红外线传输座...</source>
        <translation>Via the infrared cradle...</translation>
    </message>
    <message>
        <source>新建	Ctrl+N</source>
        <translation>New	Ctrl+N</translation>
    </message>
    <message>
        <source>打开...	Ctrl+O</source>
        <translation>Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>保存	Ctrl+S</source>
        <translation>Save	Ctrl+S</translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>编辑	Ctrl+E</source>
        <translation>Edit	Ctrl+E</translation>
    </message>
    <message>
        <source>传输端口设定...</source>
        <translation>Port settings...</translation>
    </message>
    <message>
        <source>下载程序</source>
        <translation>Download program</translation>
    </message>
    <message>
        <source>下载索引文件</source>
        <translation>Download lookup file</translation>
    </message>
    <message>
        <source>接收数据</source>
        <translation>Receive data</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>退出	Alt+F4</source>
        <translation>Exit	Alt+F4</translation>
    </message>
</context>
<context>
    <name>FileState</name>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>有未保存的修改</source>
        <translation>Has unsaved changes</translation>
    </message>
    <message>
        <source>已保存 %1</source>
        <translation>Saved %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存当前程序吗??</source>
        <translation>Save the current program?</translation>
    </message>
    <message>
        <source>文件格式错误!!</source>
        <translation>File format error!</translation>
    </message>
    <message>
        <source>中文版程序模板 (*.ATC)</source>
        <translation>Chinese-edition program template (*.ATC)</translation>
    </message>
    <message>
        <source>英文版程序模板 (*.atx)</source>
        <translation>English-edition program template (*.atx)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>%1 已存在。
要替换它吗?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>没有可执行的程序</source>
        <translation>No program to run</translation>
    </message>
    <message>
        <source>请定义您的应用程序!!</source>
        <translation>Please define your application!</translation>
    </message>
    <message>
        <source>接收数据</source>
        <translation>Receive data</translation>
    </message>
    <message>
        <source>连接端口无法打开!!</source>
        <translation>The port cannot be opened!</translation>
    </message>
    <message>
        <source>设置红外线装置失败!!</source>
        <translation>Setting up the infrared cradle failed!</translation>
    </message>
    <message>
        <source>设置连接端口失败!!</source>
        <translation>Setting up the port failed!</translation>
    </message>
    <message>
        <source>无法打开通讯端口!!</source>
        <translation>Cannot open the communication port!</translation>
    </message>
    <message>
        <source>无法设定红外线装置!!</source>
        <translation>Cannot set up the infrared cradle!</translation>
    </message>
    <message>
        <source>终端机尚未就绪!!</source>
        <translation>The terminal is not ready!</translation>
    </message>
    <message>
        <source>下载失败!!</source>
        <translation>Download failed!</translation>
    </message>
    <message>
        <source>下载失败,再试一次吗??</source>
        <translation>Download failed. Try again?</translation>
    </message>
    <message>
        <source>下载完毕!!</source>
        <translation>Download finished!</translation>
    </message>
    <message>
        <source>无法打开文件!!</source>
        <translation>Cannot open the file!</translation>
    </message>
    <message>
        <source>无法打开文件!!
(每行须以 CR LF 结束)</source>
        <translation>Cannot open the file!
(Every line must end with CR LF)</translation>
    </message>
    <message>
        <source>打开 / 新建文件失败!!</source>
        <translation>Opening or creating the file failed!</translation>
    </message>
    <message>
        <source>超时!!</source>
        <translation>Timed out!</translation>
    </message>
    <message>
        <source>通讯端口无法连通!!</source>
        <translation>No connection through the communication port!</translation>
    </message>
    <message>
        <source>完成： 共接收 %1 笔数据. 
立即浏览接收到的数据吗??</source>
        <translation>Finished: %1 records received.
View the received data now?</translation>
    </message>
    <message>
        <source>没有接收到任何数据!!</source>
        <translation>No data was received!</translation>
    </message>
    <message>
        <source>写入数据文件失败, 接收的数据没有保存!!</source>
        <translation>Writing the data file failed; the received data was not saved!</translation>
    </message>
    <message>
        <source>连接端口已断开!!</source>
        <translation>The port was disconnected!</translation>
    </message>
</context>
<context>
    <name>PcKeyboard</name>
    <message>
        <source>0 - 9 和 . (主键盘或数字小键盘)</source>
        <translation>0 - 9 and . (main keys or keypad)</translation>
    </message>
    <message>
        <source>数字键</source>
        <translation>digit keys</translation>
    </message>
    <message>
        <source>A - Z, * + $ / - % :</source>
        <translation>A - Z, * + $ / - % :</translation>
    </message>
    <message>
        <source>在表单中输入该字母 (自动切换 Alpha)</source>
        <translation>that letter in a form (Alpha switched as needed)</translation>
    </message>
    <message>
        <source>确认键</source>
        <translation>Enter key</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>↑ ↓</source>
        <translation>↑ ↓</translation>
    </message>
    <message>
        <source>菜单键或 F10</source>
        <translation>Menu key or F10</translation>
    </message>
    <message>
        <source>PWR (命令菜单)</source>
        <translation>PWR (command menu)</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>文件夹不存在:
%1
请选择一个已有的文件夹。</source>
        <translation>The folder does not exist:
%1
Please choose an existing folder.</translation>
    </message>
</context>
<context>
    <name>SaveReporting</name>
    <message>
        <source>这是一个文件夹</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>这不是一个普通文件</source>
        <translation>It is not a regular file</translation>
    </message>
    <message>
        <source>文件是只读的</source>
        <translation>The file is read-only</translation>
    </message>
    <message>
        <source>文件夹不存在: %1</source>
        <translation>The folder does not exist: %1</translation>
    </message>
    <message>
        <source>写入时出错 (磁盘可能已满)</source>
        <translation>Error while writing (the disk may be full)</translation>
    </message>
    <message>
        <source>无法保存文件 %1:
%2</source>
        <translation>Cannot save the file %1:
%2</translation>
    </message>
</context>
<context>
    <name>agk36::shell::AboutBox</name>
    <message>
        <source>键盘 (终端机获得焦点时)</source>
        <translation>Keyboard (while the terminal has the focus)</translation>
    </message>
    <message>
        <source>关于 Application Generator</source>
        <translation>About Application Generator</translation>
    </message>
    <message>
        <source>K36 手持终端应用程序生成器</source>
        <translation>Application generator for the K36 hand-held terminal</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
</context>
</TS>
